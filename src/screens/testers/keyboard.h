#pragma once

#include "base/log.h"
#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"

namespace duskhold {

/// The testers' on-screen keyboard, which types into plain texts. It slides into a band across the middle of the
/// screen while one is being edited, and mirrors its buffer there, followed by a cursor.
class Keyboard : public Group {
public:
    /// Each character typed goes to the log.
    Keyboard(Engine& engine, Log log);

    /// A touch that ends on `target` starts editing `text`.
    void registerInput(DisplayObject& target, Handle<Text> text);

    void show();
    void hide();

    struct KeyRecord;

private:
    Handle<Group> addPage(const std::vector<std::vector<KeyRecord>>& rows);
    void addKey(Group& page, const KeyRecord& key, Box box);
    void strike(const KeyRecord& key);
    void type(const std::string& character);
    void edit(Handle<Text> text);
    void write(std::string_view ending);

    Log log_;
    Handle<Group> alpha_;
    Handle<Group> symbol_;
    Handle<Rect> shiftKey_;
    Handle<Text> input_;
    std::string buffer_;
    bool isShifted_ = false;
};

} // namespace duskhold

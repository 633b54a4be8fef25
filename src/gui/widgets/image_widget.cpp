/*
 * Shows a picture that fills its box, and swaps the file while pressed if a second one was given.
 */
#include "gui/widgets/image_widget.h"

#include "engine/display/image.h"

namespace duskhold {

// image_ is built from file_, which must therefore stay declared before it.
ImageWidget::ImageWidget(Engine& engine, Gui& gui, ImageWidgetOptions options)
    : Widget(engine, gui, std::move(options.name), options.box.topLeft(), 1), file_(std::move(options.file)),
      pressedFile_(std::move(options.pressedFile)),
      image_(add<Image>(file_, Box{0, 0, options.box.width, options.box.height})) {
    onPress = std::move(options.onPress);
    onRelease = std::move(options.onRelease);
}

void ImageWidget::setFile(std::string file) {
    // Remembered as well as shown, so a later release restores this file.
    file_ = std::move(file);
    image_->setFile(file_);
}

void ImageWidget::showPressed(bool pressed) {
    if (!pressedFile_.empty())
        image_->setFile(pressed ? pressedFile_ : file_);
}

} // namespace duskhold

/*
 * Changes between named scenes in two steps: gotoScene() only records a request, and settle()
 * later hands it to begin(). That hides the old scene, loads the new one and starts a tween whose
 * completion calls finish(). inTransition_ stays set in between, so a request made meanwhile waits
 * in request_ for a later settle(). An unloaded scene loses its view at once, but the object
 * itself is parked in removed_ to be freed later.
 */
#include "engine/scenes.h"

#include "engine/engine.h"

namespace duskhold {
namespace {

bool sameShape(const Metrics& a, const Metrics& b) {
    return a.screenWidthActual == b.screenWidthActual && a.screenHeightActual == b.screenHeightActual;
}

} // namespace

Scenes::Scenes(Engine& engine, Handle<Group> layer) : engine_(engine), layer_(std::move(layer)) {}

void Scenes::add(std::string name, Factory factory) {
    factories_[std::move(name)] = std::move(factory);
}

void Scenes::gotoScene(std::string name, Transition transition) {
    // Refused here, at the caller, so that at() in load() is sure to find the factory later; none
    // is ever taken out.
    if (!factories_.contains(name))
        throw std::invalid_argument("there is no scene named " + name);
    request_ = Request{std::move(name), transition};
}

Scene* Scenes::current() const {
    const auto found = loaded_.find(current_);
    return found == loaded_.end() ? nullptr : found->second.scene.get();
}

void Scenes::removeHidden() {
    // The names are gathered first because unload() takes entries out of the map being walked. A
    // scene still fading out is visible, so it is spared until finish() has hidden it.
    std::vector<std::string> hidden;
    for (const auto& [name, loaded] : loaded_)
        if (name != current_ && !loaded.view->isVisible)
            hidden.push_back(name);
    for (const std::string& name : hidden)
        unload(name);
}

void Scenes::settle() {
    // A scene that cannot be made anew yet, say for a dialog, is asked again until it can, or until it is left.
    if (!request_ && !inTransition_) {
        const Metrics wanted(engine_.windowSize());
        const auto loaded = loaded_.find(current_);
        if (loaded != loaded_.end() && !sameShape(loaded->second.metrics, wanted) &&
            loaded->second.scene->canBeRebuilt())
            request_ = Request{current_, {Transition::Effect::CrossFade, 0ms}};
    }
    // The request is emptied before begin() runs, so one that a scene makes from its own hide or
    // show is kept for the next round.
    if (request_ && !inTransition_)
        begin(*std::exchange(request_, std::nullopt));
    removed_.clear();
}

void Scenes::clear() {
    request_.reset();
    while (!loaded_.empty())
        unload(loaded_.begin()->first);
    removed_.clear();
}

void Scenes::begin(const Request& request) {
    inTransition_ = true;
    Handle<Group> leaving;
    std::any kept;
    if (Scene* scene = current()) {
        scene->hide(Scene::Phase::Will);
        leaving = loaded_.at(current_).view;
        // The old instance has to go before load(), which would otherwise find its entry and
        // return the same scene. Its state is taken first.
        if (request.name == current_) {
            kept = scene->keepForRebuild();
            unload(current_);
            removed_.clear();
        }
    }
    const std::string previous = std::exchange(current_, request.name);

    Loaded& entering = load(current_);
    if (kept.has_value())
        entering.scene->resumeFrom(kept);
    const Handle<Group> view = entering.view;
    view->isVisible = true;
    view->alpha = 0;
    view->toFront();
    entering.scene->show(Scene::Phase::Will);

    // Through black, the old view fades out in the first half and the new one comes in during the
    // second: at 0.25 they stand at 0.5 and 0, at 0.75 at 0 and 0.5.
    const bool throughBlack = request.transition.effect == Transition::Effect::Fade && leaving;
    layer_->animate({.time = request.transition.time, .onComplete = [this, previous] { finish(previous); }},
                    [=](double progress) {
                        view->alpha = throughBlack ? std::max(0.0, 2 * progress - 1) : progress;
                        if (throughBlack)
                            leaving->alpha = std::max(0.0, 1 - 2 * progress);
                    });
}

void Scenes::finish(const std::string& previous) {
    inTransition_ = false;
    // After a rebuild both names are equal, and without the second test the new scene would be
    // hidden.
    if (const auto left = loaded_.find(previous); left != loaded_.end() && previous != current_) {
        left->second.view->isVisible = false;
        left->second.scene->hide(Scene::Phase::Did);
    }
    current()->show(Scene::Phase::Did);
}

Scenes::Loaded& Scenes::load(const std::string& name) {
    const auto [entry, isNew] = loaded_.try_emplace(name, Loaded{nullptr, {}, Metrics(engine_.windowSize())});
    Loaded& loaded = entry->second;
    if (isNew) {
        // Set before the factory runs, so that the scene lays itself out for the present window.
        engine_.metrics = loaded.metrics;
        loaded.view = layer_->add<Group>();
        loaded.scene = factories_.at(name)(loaded.view);
        return loaded;
    }
    if (const Metrics wanted(engine_.windowSize()); !sameShape(loaded.metrics, wanted)) {
        engine_.metrics = wanted;
        if (loaded.scene->reshape())
            loaded.metrics = wanted;
    }
    // Undoes the change above when reshape() refused, and replaces what another scene may have
    // left in the engine.
    engine_.metrics = loaded.metrics;
    return loaded;
}

// The scene itself waits for settle(), since one of its own handlers may be what is running.
void Scenes::unload(const std::string& name) {
    // clear() passes the key of the entry itself; the extracted node keeps that string alive until
    // the end.
    auto entry = loaded_.extract(name);
    entry.mapped().view.remove();
    removed_.push_back(std::move(entry.mapped().scene));
}

} // namespace duskhold

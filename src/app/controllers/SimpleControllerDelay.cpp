/*
 * Calls delayLoadResView once, one second after the view loads: the timer repeats, and that
 * method's first run cancels it, so an override that leaves out the base call runs every second.
 */
#include "app/controllers/SimpleControllerDelay.h"

namespace varo {

void SimpleControllerDelay::startDelayLoadResTimer() {
    stopDelayLoadResTimer();
    delayLoadResTimer_ = schedule([this](double) { delayLoadResView(); }, kDelay);
}

void SimpleControllerDelay::stopDelayLoadResTimer() { delayLoadResTimer_.cancel(); }

void SimpleControllerDelay::delayLoadResView() { stopDelayLoadResTimer(); }

void SimpleControllerDelay::viewDidLoad() {
    SimpleControllerBase::viewDidLoad();
    startDelayLoadResTimer();
}

void SimpleControllerDelay::onCleanup() {
    SimpleControllerBase::onCleanup();
    stopDelayLoadResTimer();
}

}  // namespace varo

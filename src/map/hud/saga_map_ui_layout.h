#pragma once

#include "framework/popups/popup_controller.h"

class Button;
class ReplayButtonController;
class SagaMapUIController;
class WorldEventButtonController;

/// What the map's scene needs of its display. The first three buttons are its to bind; the tutorials point at the
/// others.
struct SagaMapUI {
    Ref<SagaMapUIController> controller;
    Ref<ReplayButtonController> replayButtonController;
    Ref<WorldEventButtonController> eventButtonController;
    Ref<Button> replayButton;
    Ref<Button> worldsButton;
    Ref<Button> gemsButton;
    Ref<Button> marketButton;
    Ref<Button> candyButton;
    Ref<Button> tasksButton;
};

SagaMapUI BuildSagaMapUI(Ref<SceneObject> canvas, Ref<Corvane::PopupController> market,
                         Ref<Corvane::PopupController> dailyReward);

/*
 * Both ways go through the game manager's view controller, and without one the handover is
 * skipped.
 */
#include "ads/loading_handover.h"

#include "game/game_manager.h"
#include "ui/loading_screen.h"
#include "ui/view_controller.h"

void ShowOpenAppGameplay() {
    if (ViewController* vc = GameManager::Instance()->GetViewController()) vc->ShowOpenAppGameplay();
}

void EndLoadingScreen() {
    if (!LoadingScreen::isLoadingComplete) ShowOpenAppGameplay();
}

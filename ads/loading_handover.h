// The ad code's two ways of ending the loading screen.
#pragma once

/// Hands over to gameplay now (ViewController::ShowOpenAppGameplay), whatever the loading screen's state.
void ShowOpenAppGameplay();
/// Hands over to gameplay when the loading screen still runs; after it ended by itself, nothing.
void EndLoadingScreen();

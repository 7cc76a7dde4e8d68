// What the screens show, as JSON for scripts: the view that is up, the open popups and, on the level
// select screen, the cells in view with their looks.
#pragma once

#include <string>

/// Fills `json` with {"view": "Main"|"LevelSelect"|"GamePlay"|"None", "popups": [names], and on the
/// main menu "music" and "sound" (the switches shown), on the
/// level select screen "cells": [{"level", "look": "passed"|"current"|"locked", "tappable"}]} for
/// every cell at least partly inside the list's viewport, top to bottom, left to right. Returns an
/// error text, empty on success.
std::string DumpScreenText(std::string& json);

#include "character/register_character_components.h"

// Registration arrives with the component registry.
void RegisterCharacterComponents() {}

// Recipes of the one-shot effects and jingles. Each returns the raw mix at 44.1 kHz; levels and
// edges are set afterwards by MasterOneShot.
#pragma once

#include "tools/sound_gen/dsp.h"

namespace sound_gen {

constexpr int kSfxRate = 44100;

// Touch and interface.
Signal UiClick();       ///< short bright tick-pop
Signal HandOpen();      ///< a hand lets go: cloth swish and a small suction pop
Signal NodeLand();      ///< a hand grabs a point: soft wooden clack with a ping
Signal CollectItem();   ///< two-note coin chime with sparkles
Signal SwitchToggle();  ///< mechanical click, then clunk

// Events.
Signal DropFall();       ///< descending slide whistle over a falling whoosh
Signal HitTrap();        ///< thump, crack and an electric zap
Signal TrapExplosion();  ///< crack, low boom, rushing noise and debris

// Jingles.
Signal WinFanfare();    ///< bright brass fanfare ending on a held chord, about 2 s
Signal LoseTrombone();  ///< sad "wah-wah" trombone, about 1.6 s
Signal EndingWin();     ///< confetti pop and a rising sparkle
Signal EndingLose();    ///< cartoon bonk and a deflating buzz

// Cartoon yelps of the character, formant voice.
Signal ScreamAah();
Signal ScreamWaah();
Signal ScreamYaah();
Signal ScreamWhoa();

}  // namespace sound_gen

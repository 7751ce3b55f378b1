// Attribute changes within the score and clef copies for voice slot 1.
#pragma once

#include <cstdint>

#include "frame/run.h"
#include "reader/tag_list.h"

namespace fermino {

// Reads a later attributes block at n; returns with n on its "</attributes>" record.
void AttributesPropM(Run& run, int32_t voice, int32_t measure, Tag& n);

// Carries each part's key into the following measures in which that part
// gives none (a key of 0 fifths given there is a key, too).
void FillMeasures(Run& run);

// Repeats recorded clef changes on voice slot 1.
void CopyClefVoice(Run& run);

}  // namespace fermino

#include "analysis/attribute_changes.h"

namespace fermino {

void AttributesPropM(Run& /*run*/, int32_t /*voice*/, int32_t /*measure*/, Tag& /*n*/) {}

void FillMeasures(Run& /*run*/) {}

void CopyClefVoice(Run& /*run*/) {}

}  // namespace fermino

#include "settings/engine/FormControls.h"

FormControls::~FormControls() = default;

#pragma once

#include "ui/test/fast/store/LoaderGate.h"

namespace UI {

// The Z512 fast-curve page's gate in front of its UI::DataLoader: the same gate.
class LoaderGate : public ::LoaderGate
{
    Q_OBJECT

public:
    using ::LoaderGate::LoaderGate;
};

} // namespace UI

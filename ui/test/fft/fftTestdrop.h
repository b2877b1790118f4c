#pragma once

#include "ui/test/shared/panel/TestPageDrop.h"

// The plot panel of the FFT test page: the shared test-page panel as it is.
class fftTestdrop : public TestPageDrop
{
    Q_OBJECT

public:
    explicit fftTestdrop(QWidget* parent = nullptr);
};

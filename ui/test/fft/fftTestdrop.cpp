/*
 * Hands the parent to the shared panel and adds no behaviour.
 */
#include "ui/test/fft/fftTestdrop.h"

fftTestdrop::fftTestdrop(QWidget* parent)
    : TestPageDrop(parent)
{
}

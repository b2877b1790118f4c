#pragma once

#include <QStringList>

// What the readability walk still finds in Chinese only, beyond what it finds in English too: each
// named once with why it stays, to be struck from here when mended.
namespace ReadableInChinese {

const QStringList stillOpen = {
    // The settings form's "One" and "All" choices of each ratio are laid out a pixel narrower than
    // "单个" and "全部"; a single character would no longer say which.
    QStringLiteral("QRadioButton#vtOne"), QStringLiteral("QRadioButton#vtAll"),
    QStringLiteral("QRadioButton#ctOne"), QStringLiteral("QRadioButton#ctAll"),
    QStringLiteral("QRadioButton#stOne"), QStringLiteral("QRadioButton#stAll"),
    QStringLiteral("QRadioButton#extOne"), QStringLiteral("QRadioButton#extAll"),
    // The analyser forms' "MaxH" label is laid out for four Latin letters; "最大保持" is the
    // shortest term that still reads as the maximum hold.
    QStringLiteral("QLabel#label_36"),
};

}

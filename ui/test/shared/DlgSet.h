#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

// Extraction parameters of the dip-extraction page: sampling thinning, base frequency, rated
// voltage and fault handling. It only holds the choices; callers read them after exec().
class DlgSet : public QDialog
{
    Q_OBJECT

public:
    explicit DlgSet(QWidget* parent = nullptr);

    QComboBox* sampling = nullptr;
    QComboBox* baseFrequency = nullptr;
    QLineEdit* ratedVoltage = nullptr;
    QCheckBox* faultHandling = nullptr;
};

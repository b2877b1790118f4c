#pragma once

#include <QMainWindow>

class SAFramelessHelper;
class SARibbonBar;

// A main window whose menu area is a ribbon bar. The window is never narrower than the ribbon
// needs for its widest page: a main window's layout counts only the height of its menu area.
class SARibbonMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit SARibbonMainWindow(QWidget* parent = nullptr, bool useRibbon = true,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~SARibbonMainWindow() override;

    bool isUseRibbon() const;
    SARibbonBar* ribbonBar() const;
    SAFramelessHelper* framelessHelper() const;

    // One of SARibbonTheme::RibbonTheme; unknown values give the light theme.
    void setRibbonTheme(int theme);
    int ribbonTheme() const;

protected:
    bool event(QEvent* event) override;

private:
    void holdRibbonWidth();

    SARibbonBar* bar = nullptr;
    SAFramelessHelper* frameless = nullptr;
    int theme = 0;
};

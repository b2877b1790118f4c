#pragma once

#include <QAbstractSocket>
#include <QWidget>

class LinkPageFrame;
class QPrinter;
class QTreeWidgetItem;
class TestPageCurveList;

// What the test pages with an analyser link of their own (FFT test, dip extraction) answer alike:
// the link's slots (the analyser closed the link, a socket error, data arrived, the capture's
// one-second tick), handed to the page's link frame, and the curve slots (a check box, the band's
// edges and switch, a dropped curve, a colour chosen), handed to the page's curve list. Each page
// builds its own widgets, says what it does in a capture and prints its own report.
class LinkTestPage : public QWidget
{
    Q_OBJECT

public:
    LinkTestPage(const QString& testId, const QString& ip, const QString& port, QWidget* parent);
    ~LinkTestPage() override;

public slots:
    void commDeConnect();
    void ItemCheckChanged(QTreeWidgetItem* item, int column);
    void timeOut();
    void reSizer(QString text);
    void rangDis(bool on, double lower, double upper);
    void ClientReadError(QAbstractSocket::SocketError error);
    void m_ReadMsg();
    void addGraph(QString source);
    void selectColor(QTreeWidgetItem* item, int column);
    virtual void printPreview(QPrinter* printer) = 0;

protected:
    // The link, its tool-bar part and the capture's course.
    LinkPageFrame* m_frame = nullptr;
    // The page's curve list, once made.
    TestPageCurveList* m_curveList = nullptr;
};

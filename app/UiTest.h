#pragma once

#include <QString>
#include <QWidget>

class QTabWidget;

// The workspace of one test: a tab widget (tabs on the west side) holding the page or pages
// that the test's name asks for. The dock owns the workspace, the workspace its pages.
class UiTest : public QWidget
{
    Q_OBJECT

public:
    struct PageKind
    {
        QStringList keywords; // any one found in the name (case-sensitive substring)
        QString pageClass;
    };
    // The keyword table, in the order the pages are tested and added.
    static const QList<PageKind>& pageKinds();
    // The page classes a test name opens, in table order.
    static QStringList pageClassesFor(const QString& name);
    // The title every tab of the workspace gets.
    static QString tabTitle(const QString& name);

    UiTest(const QString& id, const QString& name, const QString& ip, const QString& port, QWidget* parent = nullptr);

    QTabWidget* tabs() const { return tabWidget; }

    QString id;
    QString name;
    QString ip;
    QString port;

private:
    QWidget* createPage(const QString& pageClass);

    QTabWidget* tabWidget;
};

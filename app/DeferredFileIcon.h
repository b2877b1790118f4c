#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>

#include <memory>

// An icon whose picture file is read when the icon is first drawn or asked about, not when it is
// made: the ribbon makes the icons of all its categories at start-up and draws those of one.
// Answers as QIcon(path) would, from the same file.
class DeferredFileIcon : public QIconEngine
{
public:
    // The icon of the file at path; a null icon for an empty path.
    static QIcon make(const QString& path);

    explicit DeferredFileIcon(const QString& path);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine* clone() const override;

private:
    const QIcon& loaded();

    QString path;
    std::shared_ptr<QIcon> icon; // read once, shared by the copies
};

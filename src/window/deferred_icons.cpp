// SPDX-License-Identifier: MIT
#include "window/deferred_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <optional>

namespace bearing {
namespace {

// A standard icon of a style, taken from it at the first use. Qt's menu bar gives its overflow
// button (shown only when the menus don't fit) the style's icon as it is made; reading that
// icon's image files has Qt's image reader load every image-format plugin it has (gif, ico,
// jpeg), which costs the start about as much as the rest of the menu bar.
class DeferredIcon : public QIconEngine {
  public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    // Not null before it is read: a tool button without an icon would show its text instead.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new DeferredIcon(style_, which_); }

  private:
    const QIcon& icon() {
        if (!icon_) {
            QStyle* style = style_ ? style_.data() : QApplication::style();
            icon_ = style->standardIcon(which_);
        }
        return *icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> icon_;
};

// The application's style in every other respect.
class DeferringStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton && option == nullptr)
            return QIcon(new DeferredIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

}  // namespace

void deferMenuBarOverflowIcon() {
    // The style the application chose (its default or -style), under the proxy.
    QApplication::setStyle(new DeferringStyle(QApplication::style()->name()));
}

}  // namespace bearing

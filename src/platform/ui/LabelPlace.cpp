#include "platform/ui/LabelPlace.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>

namespace tolvane {

namespace {

// Draws the label's text elided to the label's contents when it does not fit; a text that fits
// is left to the label to draw as usual.
class ElideWithinPlace : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        auto *label = static_cast<QLabel *>(watched);
        const QRect place = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                           -label->margin(), -label->margin());
        const QString shown =
            label->fontMetrics().elidedText(label->text(), Qt::ElideRight, place.width());
        if (shown == label->text())
            return false;
        QPainter painter(label);
        label->style()->drawItemText(
            &painter, place,
            int(QStyle::visualAlignment(label->layoutDirection(), label->alignment())),
            label->palette(), label->isEnabled(), shown, label->foregroundRole());
        return true;
    }
};

} // namespace

void keepWithinPlace(QLabel *label)
{
    label->setWordWrap(false);
    // Ignored: the layout asks nothing of the label's width, not even the longest word's.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
    label->installEventFilter(new ElideWithinPlace(label));
}

} // namespace tolvane

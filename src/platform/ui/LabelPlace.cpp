#include "platform/ui/LabelPlace.h"

#include <QLabel>
#include <QSizePolicy>

namespace tolvane {

void keepWithinPlace(QLabel *label)
{
    label->setWordWrap(true);
    // Ignored: the layout asks nothing of the label's width, not even the longest word's.
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    label->setSizePolicy(policy);
}

} // namespace tolvane

/*
 * Looks up the scroll view at each click; without one, nothing happens.
 */
#include "platform/ui/UICenterOnClick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIScrollView.h"

namespace forecourt {

void UICenterOnClick::OnClick() {
    if (auto* view = GetComponentInParent<UIScrollView>()) view->CenterOn(transform());
}

}  // namespace forecourt

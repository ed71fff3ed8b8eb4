#pragma once
// A piece of content that starts locked and is unlocked by a watched video (`Simple`) or by paying
// its price (`Shop`); stored under "lockitem_" + itemIndex (1 unlocked, 0 or missing locked). The
// wallet numbers the items, owns their dialogs and the global lock overlays. An item already
// unlocked opens no dialog and is never charged again.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "rewards/TypeOfLock.h"

namespace forecourt {

class GameObject;
class RewardedVideoController;

class LockItem : public Component {
public:
    static constexpr const char* kKeyPrefix = "lockitem_";
    static Event OnLockItemUnlock;

    TypeOfLock typeLock = TypeOfLock::Simple;
    bool lockOnStart = false;
    bool available = false;
    bool useGlobalLock = true;
    int itemIndex = 0;
    Ref<GameObject> localLockUI;
    Ref<RewardedVideoController> RVC;
    bool isInitialized = false;
    int price = 100;

    void OnEnable() override;
    void OnDisable() override;

    void InitLockItem();
    // Bound to the locked item's button.
    void ShowLockDialog();
    void Unlock();
    void Lock();
    virtual void Buy();
    void UpdateLockUI(bool flag);

    std::string key() const { return kKeyPrefix + std::to_string(itemIndex); }

private:
    void StoreState(int state);
};

}  // namespace forecourt

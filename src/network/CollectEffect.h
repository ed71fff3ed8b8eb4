#pragma once
// Collecting a money box feels like money: "+N" rises from the box, a few coins fly from it to
// the wallet and the wallet's number counts up to the new balance. Only what is shown moves: the
// balance itself changes at once, when the box pays, and a count-up gives way to any other change
// of the wallet. Bound to the box's button before the box's own CollectMoney, so it sees the
// amount about to be paid.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace forecourt {

class MapMoneyBox;
class UILabel;
class UIRoot;
class UIWidget;

class CollectEffect : public Component {
public:
    Ref<MapMoneyBox> box;
    Ref<UIWidget> source;        // the box's bubble
    Ref<UIWidget> walletTarget;  // where the coins land; the wallet's own panel when not set
    Ref<UIRoot> layer;           // a screen over the map and the bar, where the coins fly
    std::string coinPicture;
    int coins = 6;
    float flightSeconds = 0.6f;

    void Play();
};

// The wallet's label counting up to the balance after a collection.
class WalletCountUp : public Component {
public:
    static WalletCountUp* Instance;

    Ref<UILabel> label;
    float seconds = 0.6f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void CountUp(int from, int to);
    bool counting() const { return counting_; }

private:
    bool counting_ = false;
    int from_ = 0;
    int to_ = 0;
    float elapsed_ = 0.0f;
};

}  // namespace forecourt

// Lock items and the wallet's lock dialogs: initialisation, buying, unlocking by video, the
// numbering and prices the wallet gives them and the growth of the video reward.
#include <gtest/gtest.h>

#include "rewards/LockItem.h"
#include "rewards/RewardsFixture.h"

namespace forecourt {
namespace {

using testing::RewardsFixture;

// MakeShop builds the locks and the wallet, after which tests reach the locks through item() and
// the wallet through wallet_.
class LockItemTest : public RewardsFixture {
protected:
    using ItemSetup = std::function<void(LockItem&)>;

    // A wallet whose one group holds the given kinds, each item with its own overlay.
    RewardedVideoController& MakeShop(const std::vector<TypeOfLock>& kinds, const ItemSetup& setup = {},
                                      const WalletSetup& walletSetup = {}) {
        // Emptied before building and filled again only at the end, so item() gives no lock of an
        // earlier shop in between.
        items_.clear();
        std::vector<LockItem*> made;
        {
            // The inner block closes this scope before MakeWallet runs, which is what puts the
            // items ahead of the wallet.
            Engine::BuildScope scope(engine());
            for (std::size_t i = 0; i < kinds.size(); ++i) {
                GameObject& object = GameObject::Create("Lock" + std::to_string(i));
                LockItem& item = object.AddComponent<LockItem>();
                item.typeLock = kinds[i];
                item.lockOnStart = true;
                item.useGlobalLock = false;
                // Hidden as designed: an unlocked item leaves its overlay as it is.
                GameObject& overlay = GameObject::Create("Overlay", object);
                overlay.SetActive(false);
                item.localLockUI = &overlay;
                // Runs after the defaults and the overlay are in place, so a test can override
                // either, for example by resetting localLockUI.
                if (setup) setup(item);
                made.push_back(&item);
            }
        }
        // The wallet comes after the items here, so its start-up is their second initialisation;
        // in a scene built wallet first it is their first. Both orders end the same.
        RewardedVideoController& wallet = MakeWallet([&](RewardedVideoController& w) {
            // Rows follow the order of kinds, so item(i) is row i of group 0. walletSetup runs
            // last and has the final say over the wallet's fields.
            ListOfList group;
            for (LockItem* item : made) group.listItems.push_back(ListItem{item});
            w.lockItems.push_back(group);
            if (walletSetup) walletSetup(w);
        });
        items_ = made;
        return wallet;
    }
    // The index must be below the number of kinds passed to the last MakeShop.
    LockItem& item(std::size_t i) { return *items_[i]; }

private:
    std::vector<LockItem*> items_;
};

TEST_F(LockItemTest, InitialisationLocksOrUnlocks) {
    struct Case {
        const char* what;
        bool lockOnStart;
        int stored;  // -1: nothing
        bool available;
        bool overlay;
        int storedAfter;  // -1: nothing
    };
    const Case cases[] = {
        {"lockOnStart off unlocks whatever was stored", false, 0, true, false, 1},
        {"lockOnStart with nothing stored starts locked, and writes nothing (missing is locked)", true, -1, false, true, -1},
        {"lockOnStart with a stored unlock stays unlocked", true, 1, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        // The store is wiped after the restart and filled before MakeShop, since the items read
        // their state while they are initialised.
        Settings::DeleteAll();
        if (c.stored >= 0) Settings::SetInt("lockitem_2", c.stored);
        MakeShop({TypeOfLock::Simple}, [&](LockItem& i) { i.lockOnStart = c.lockOnStart; });
        EXPECT_EQ(item(0).itemIndex, 2) << "group 0 with fewer rows than multipliers starts at 2";
        EXPECT_EQ(item(0).available, c.available);
        EXPECT_EQ(Shown(item(0).localLockUI), c.overlay);
        // The default of -1 tells a missing key from a stored 0, which matters for the case where
        // nothing may be written.
        EXPECT_EQ(Settings::GetInt("lockitem_2", -1), c.storedAfter);
    }
}

TEST_F(LockItemTest, BuyingNeedsTheWholePriceAndHoldsAcrossARestart) {
    Settings::SetInt(RewardedVideoController::kCurrencyKey, 999);
    MakeShop({TypeOfLock::Shop}, [](LockItem& i) { i.price = 1000; });
    item(0).ShowLockDialog();
    EXPECT_TRUE(Shown(wallet_->shopLockDialogUI));
    EXPECT_EQ(wallet_->currentLockItemPriceLabel->text, "1000");
    EXPECT_EQ(wallet_->buyPriceLabel->text, "-1000");
    // With 999 against a price of 1000 the purchase is refused, but the dialog stays open with the
    // item still bound.
    wallet_->ShopLockDialogYes();
    EXPECT_EQ(balance(), 999) << "one short buys nothing";
    EXPECT_FALSE(item(0).available);
    EXPECT_TRUE(Shown(wallet_->shopLockDialogUI));
    EXPECT_EQ(sounds().back(), "deny");

    // 999 + 1501 = 2500, so the same open dialog can now be accepted without another tap on the
    // item: 2500 - 1000 leaves 1500.
    wallet_->AddCurrency(1501, RewardedVideoController::kNoItem);
    wallet_->ShopLockDialogYes();
    EXPECT_EQ(balance(), 1500);
    EXPECT_TRUE(item(0).available);
    EXPECT_FALSE(Shown(item(0).localLockUI));
    EXPECT_FALSE(Shown(wallet_->shopLockDialogUI));
    EXPECT_EQ(sounds().back(), "success");

    item(0).ShowLockDialog();
    item(0).Buy();
    EXPECT_FALSE(Shown(wallet_->shopLockDialogUI)) << "an unlocked item opens no dialog";
    EXPECT_EQ(balance(), 1500) << "and is never charged again";

    // The store outlives the restart, so the new item finds its unlock there and is available even
    // though MakeShop sets lockOnStart.
    Restart();
    MakeShop({TypeOfLock::Shop}, [](LockItem& i) { i.price = 1000; });
    EXPECT_TRUE(item(0).available);
}

TEST_F(LockItemTest, EveryTapBindsTheItemSoItsVideoAlwaysUnlocksIt) {
    MakeShop({TypeOfLock::Simple, TypeOfLock::Simple});
    StartAds();
    // Opening and closing three times shows that each tap binds the item again, not just the first
    // one.
    for (int tap = 0; tap < 3; ++tap) {
        item(0).ShowLockDialog();
        EXPECT_EQ(wallet_->currentLockItem.get(), &item(0)) << "tap " << tap;
        wallet_->CloseSimpleLockDialog();
    }
    item(1).ShowLockDialog();
    item(0).ShowLockDialog();  // the second binding replaces the first
    EXPECT_TRUE(Shown(wallet_->simpleLockDialogUI));
    wallet_->SimpleLockDialogYes();
    WatchVideoToTheEnd();
    EXPECT_TRUE(item(0).available);
    EXPECT_FALSE(item(1).available);
    // Two rows are fewer than the seven multipliers, so numbering starts at 2 and item(0) is
    // stored under lockitem_2.
    EXPECT_EQ(Settings::GetInt("lockitem_2"), 1);
    EXPECT_FALSE(Shown(wallet_->simpleLockDialogUI));
    EXPECT_EQ(sounds().back(), "success");
}

TEST_F(LockItemTest, ASimpleLockVideoClosedEarlyUnlocksNothing) {
    MakeShop({TypeOfLock::Simple});
    StartAds();
    item(0).ShowLockDialog();
    wallet_->SimpleLockDialogYes();
    // Accepting the dialog is not enough: the unlock depends on the video being watched to its
    // end.
    CloseVideoEarly();
    EXPECT_FALSE(item(0).available);
    EXPECT_EQ(sounds().back(), "deny");
}

TEST_F(LockItemTest, AnAcceptWithNoLockedItemBoundDeniesAndCloses) {
    MakeShop({TypeOfLock::Simple});
    StartAds();
    // The dialog is opened on the wallet directly instead of through an item's ShowLockDialog, so
    // no lock is bound when it is accepted.
    wallet_->ShowSimpleLockDialog();
    wallet_->SimpleLockDialogYes();
    EXPECT_FALSE(Shown(wallet_->simpleLockDialogUI));
    EXPECT_EQ(sounds().back(), "deny");
    EXPECT_EQ(card(), nullptr) << "no video for nothing";
    wallet_->ShowShopLockDialog();
    wallet_->ShopLockDialogYes();
    EXPECT_FALSE(Shown(wallet_->shopLockDialogUI));
}

TEST_F(LockItemTest, TheMultiplierBadge) {
    struct Case {
        const char* what;
        int itemIndex;
        bool shown;
        const char* text;
    };
    // The entry is the item's index minus one, counted from 0. Seven entries are 0 to 6, so item 8
    // would need entry 7 and gets no badge.
    const Case cases[] = {
        {"item 2 shows entry 1", 2, true, "1.25"},
        {"item 4 shows entry 3", 4, true, "2"},
        {"item 8 is past the seven entries: no badge", 8, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        MakeShop({TypeOfLock::Shop});
        GameObject& badge = wallet_->multiplierLabel->transform().parent()->gameObject();
        // The badge is switched on and its text cleared by hand, so what is checked afterwards
        // comes from SetLockItem alone; for item 8 it must actively hide the badge.
        badge.SetActive(true);
        wallet_->multiplierLabel->text = "";
        // Setting the index directly reaches item 8 without building a group long enough to hold
        // it.
        item(0).itemIndex = c.itemIndex;
        wallet_->SetLockItem(&item(0));
        EXPECT_EQ(badge.activeSelf(), c.shown);
        EXPECT_EQ(wallet_->multiplierLabel->text, c.text);
    }
}

TEST_F(LockItemTest, ShopPricesAndTheGrowthOfTheVideoReward) {
    // Seven of the eight kinds are Shop, which is why shopItems holds 7: the Simple row is left
    // out of it.
    MakeShop({TypeOfLock::Shop, TypeOfLock::Shop, TypeOfLock::Simple, TypeOfLock::Shop, TypeOfLock::Shop,
              TypeOfLock::Shop, TypeOfLock::Shop, TypeOfLock::Shop},
             {}, [](RewardedVideoController& w) { w.autogenerateShopPrices = true; });
    // Eight rows, seven multipliers: n starts at 1, the eighth row keeps its multiplier.
    EXPECT_TRUE(log().Contains(LogLevel::Error, "LockItems array length more than ItemsRewardMultiplier array length!! LockItems array #0"));
    EXPECT_EQ(item(0).itemIndex, 1);
    EXPECT_EQ(item(0).price, 1000) << "n 1, multiplier 1";
    EXPECT_EQ(item(1).price, 3000) << "n 2, multiplier 1.25: 2500 + 500";
    EXPECT_EQ(wallet_->shopItems.size(), 7u);
    EXPECT_EQ(wallet_->videoRewardAmount, 2000);

    Settings::SetInt(RewardedVideoController::kCurrencyKey, 100000);
    RestartEngine();
    struct Case {
        int start;
        int unlocked;
        int reward;
    };
    // Each unlocked item adds a fixed step taken from the start value, without compounding: 2000
    // with two unlocked gives 3000, which is 500 each, and 90 gives 110 with one and 150 with
    // three, which is 20 each.
    for (const Case& c : {Case{2000, 0, 2000}, Case{2000, 2, 3000}, Case{90, 1, 110}, Case{90, 3, 150}}) {
        SCOPED_TRACE(std::to_string(c.start) + " with " + std::to_string(c.unlocked) + " unlocked");
        RestartEngine();
        Settings::DeleteAll();
        // Three rows start at index 2, so the unlocks go to lockitem_2 and up. They must be stored
        // before MakeShop, because the reward is worked out from them as the shop starts.
        for (int i = 0; i < c.unlocked; ++i) Settings::SetInt("lockitem_" + std::to_string(2 + i), 1);
        MakeShop({TypeOfLock::Shop, TypeOfLock::Shop, TypeOfLock::Shop}, {},
                 [&](RewardedVideoController& w) { w.videoRewardAmount = c.start; });
        EXPECT_EQ(wallet_->videoRewardAmount, c.reward);
        EXPECT_EQ(wallet_->rewardAmountLabel->text, "+" + std::to_string(c.reward));
    }
}

TEST_F(LockItemTest, GlobalLockItemsShowTheWalletsOverlay) {
    // A global item has no overlay of its own, so its lock state can only show through the
    // wallet's simpleLockUI.
    MakeShop({TypeOfLock::Simple}, [](LockItem& i) {
        i.useGlobalLock = true;
        i.localLockUI.reset();
    });
    EXPECT_TRUE(Shown(wallet_->simpleLockUI));
    EXPECT_EQ(wallet_->currentLockItem.get(), &item(0)) << "a global item binds itself to the wallet";
    // Switching the item off must undo both effects, hiding the wallet's overlay and dropping the
    // binding, or the wallet would keep showing a lock that is no longer on screen.
    item(0).gameObject().SetActive(false);
    EXPECT_FALSE(Shown(wallet_->simpleLockUI));
    EXPECT_FALSE(wallet_->currentLockItem);
}

TEST_F(LockItemTest, ALocalItemWithoutItsOverlayWarns) {
    // useGlobalLock stays false from MakeShop, so the item still expects the overlay that is taken
    // away here.
    MakeShop({TypeOfLock::Simple}, [](LockItem& i) { i.localLockUI.reset(); });
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "Item's local LockUI not found!"));
}

}  // namespace
}  // namespace forecourt

// The brand on the real map: a top-level worker of a top-level station wears the badge once a
// brand is created (the info panel refreshes on the brand's event), other workers do not, and the
// badge in the top bar follows.
#include <gtest/gtest.h>

#include "brand_save/BrandBadge.h"
#include "brand_save/MakeBrand.h"
#include "network/MapFixture.h"
#include "platform/ui/UIInput.h"

namespace forecourt {
namespace {

class MapBrandTest : public testing::MapFixture {};

TEST_F(MapBrandTest, TopLevelWorkersOfATopLevelStationWearTheBadgeOnceThereIsABrand) {
    LoadMap();
    GasStation& top = station(0);
    while (top.level < top.maxLevel) top.LevelUp();
    for (std::size_t i = 0; i < 2; ++i) {
        top.workplaces[i].slotType = TypeOfWorkPlace::Busy;
        top.workplaces[i].workerName = "Worker";
    }
    top.workplaces[0].level = top.workplaces[0].maxLevel;
    top.workplaces[1].level = 1;
    Select(0);
    marker(0).OpenGasStationInfo();
    Step();
    EXPECT_TRUE(icon(0).brandSpriteUI->spriteName.empty()) << "no brand yet";
    ASSERT_NE(GameObject::Find("MapOverlay/MapUI/MapHud/InfoPanel/StationInfo/BtnMakeBrand"), nullptr)
        << "the brand button shows at the top level";

    Tap("MapHud/InfoPanel/StationInfo/BtnMakeBrand");
    MakeBrand& brand = *MakeBrand::Instance;
    EXPECT_TRUE(brand.brandContainer->activeSelf()) << "the info panel's button opens the brand panel";
    brand.nameOfBrandInput->SetValue("Top Fuel");
    brand.SelectCurrentBrandIcon(4);
    brand.SelectCurrentBrandColor(2);
    brand.MakeGasStationBrand();
    Step();

    EXPECT_EQ(icon(0).brandSpriteUI->spriteName, brand.brandIconsForAvatars[4]->name);
    EXPECT_TRUE(icon(1).brandSpriteUI->spriteName.empty()) << "a worker below the top wears none";
    GameObject* badge = GameObject::Find("MapOverlay/MapUI/MapHud/TopBar/BrandSlot/BrandBadge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->GetComponent<BrandBadge>()->nameLabel->text, "Top Fuel");
}

// Once there is a brand, the pins of the stations the player owns wear its colour; a station for
// sale keeps its grey pin until it is bought.
TEST_F(MapBrandTest, OwnedStationsPinsWearTheBrandsColourOnceThereIsABrand) {
    LoadMap(1000000);
    ASSERT_TRUE(station(0).isLocked == false);
    ASSERT_TRUE(station(1).isLocked);
    Step();
    EXPECT_FALSE(marker(0).brandPin->gameObject().activeSelf()) << "no brand yet";

    MakeBrand& brand = *MakeBrand::Instance;
    brand.OpenBrandCreationInfo();
    brand.nameOfBrandInput->SetValue("Top Fuel");
    brand.SelectCurrentBrandIcon(1);
    brand.SelectCurrentBrandColor(3);
    brand.MakeGasStationBrand();
    Step();
    const Color colour = brand.brandColor[3];
    ASSERT_TRUE(marker(0).brandPin->gameObject().activeSelf());
    EXPECT_EQ(marker(0).brandPin->color, Color(colour.r, colour.g, colour.b, 1.0f));
    EXPECT_FALSE(marker(1).brandPin->gameObject().activeSelf()) << "a station for sale is not the brand's";

    station(1).Unlock();
    Step();
    EXPECT_TRUE(marker(1).brandPin->gameObject().activeSelf()) << "a bought station joins the brand";
}

// The map paints its pictures as it is built; a headless run never reads them, so none may be
// painted by the time its first frames have run, and a read must give the picture as drawn.
TEST_F(MapBrandTest, BrandPicturesArePaintedWhenFirstReadAndNotBefore) {
    LoadMap();
    Step();
    const MakeBrand& brand = *MakeBrand::Instance;
    ASSERT_FALSE(brand.brandIcons.empty());
    for (const auto* pictures : {&brand.brandIcons, &brand.brandIconsForAvatars})
        for (const SpritePtr& sprite : *pictures) EXPECT_FALSE(sprite->texture->pixelsMade()) << sprite->name;

    // The first icon: a white drop on a dark disc, clear in the corners.
    const Texture& drop = *brand.brandIcons.front()->texture;
    EXPECT_EQ(drop.GetPixel(64, 77), Color::White()) << "the drop's round end";
    EXPECT_EQ(drop.GetPixel(64, 8), Color(31 / 255.0f, 36 / 255.0f, 48 / 255.0f, 1.0f)) << "the disc behind it";
    EXPECT_EQ(drop.GetPixel(2, 2).a, 0.0f) << "a corner";
    EXPECT_TRUE(drop.pixelsMade());
}

}  // namespace
}  // namespace forecourt

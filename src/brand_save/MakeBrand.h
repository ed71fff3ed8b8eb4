#pragma once
// The brand: a name, one icon and one colour out of the designer's lists, created from the brand
// panel on the map and shown on the 3D station and on the map's top-level workers.
//
// The panel's choice (typed name, chosen icon and colour) stays apart from the created brand
// until the create button is pressed; closing the panel discards it. While the choice is not
// whole the create button is disabled and a look-alike in grey stands in its place: pressing that
// says what is still missing, since a silent refusal leaves the player guessing. A controller has
// no keys to type with, so the name can also be one of a few suggested names, in turn. Creating costs nothing,
// saves the brand with the game and raises OnCreateBrand. When the save cannot be written the
// brand still exists for this run (and goes into the next save that works); the panel then says
// so in words and plays the deny sound instead of closing.
//
// Saved indices are outside input: one outside the designer lists loads as no brand, with a
// warning naming it, rather than reading past the lists.
#include <string>
#include <vector>

#include "network/BrandView.h"
#include "platform/core/OnDemandPart.h"
#include "platform/core/MathTypes.h"
#include "platform/core/Ref.h"
#include "platform/render/Texture.h"

namespace forecourt {

class BrandColor;
class BrandIcon;
class GameObject;
class UIButton;
class UIInput;
class UILabel;

// isBranded, selectedBrandIconsForAvatars and OnCreateBrand come from BrandView, where the map's
// panels read them.
class MakeBrand : public BrandView {
public:
    // Names are typed printable characters, at most this many.
    static constexpr int kNameCharacterLimit = 24;

    static MakeBrand* Instance;

    Ref<GameObject> brandContainer;
    // Builds the panel (the container and the fields of its parts below) when it is first opened.
    OnDemandPart panelPart;
    Ref<UIButton> createBrandButton;
    Ref<UIInput> nameOfBrandInput;
    std::vector<Color> brandColor;
    std::vector<SpritePtr> brandIcons;
    std::vector<SpritePtr> brandIconsForAvatars;
    std::string nameOfBrand;
    int indexOfSelectedBrandIcon = 0;
    SpritePtr selectedBrandIcon;
    int indexOfSelectedBrandColor = 0;
    Color selectedBrandColor{0.0f, 0.0f, 0.0f, 0.0f};
    int indexOfCurrentBrandIcon = -1;
    Ref<BrandIcon> currentBrandIcon;
    std::vector<Ref<BrandIcon>> listOfBrandIcons;
    int indexOfCurrentBrandColor = -1;
    Ref<BrandColor> currentBrandColor;
    std::vector<Ref<BrandColor>> listOfBrandColors;
    // Where the panel says what went wrong; empty while all is well.
    Ref<UILabel> brandProblemLabel;

    void OpenBrandCreationInfo();
    void CloseBrandCreationInfo();
    void SelectCurrentBrandIcon(int index);
    void SelectCurrentBrandColor(int index);
    void DeselectCurrentBrandIcon();
    void DeselectCurrentBrandColor();
    void CheckStateOfCreateBrandButton();
    void MakeGasStationBrand();
    // What the choice still lacks, in the panel's words; empty once it is whole.
    std::string MissingChoice() const;
    static const std::vector<std::string>& SuggestedNames();
    // The name field takes the suggested name after the one it holds (the first when it holds
    // none of them).
    void SuggestNextName();
    void LoadBrand(bool _isBranded, const std::string& _nameOfBrand, int _indexOfSelectedBrandIcon,
                   int _indexOfSelectedBrandColor);
    void CreateBrand();

    void Awake() override;
    void OnDestroy() override;

private:
    bool ChoiceComplete() const;
    template <class Button>
    void Toggle(int index, int& currentIndex, Ref<Button>& current, const std::vector<Ref<Button>>& buttons);
    template <class Button>
    void Unchoose(int& currentIndex, Ref<Button>& current);
    void SayProblem(const std::string& text);

    // The problem line says what is missing, so it follows the choice as it changes.
    bool sayingMissing_ = false;
};

}  // namespace forecourt

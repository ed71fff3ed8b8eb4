#include "scenes/map/BrandPanel.h"

#include <string>

#include "brand_save/BrandBadge.h"
#include "brand_save/BrandChoiceButton.h"
#include "brand_save/MakeBrand.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "scenes/map/BrandPictures.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "scenes/kit/ShiftSceneLayout.h"
#include "shell/FocusRing.h"
#include "shell/KeyHint.h"

namespace forecourt::brand_scene {
namespace {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::ModalBackdrop;
using shift_scene::Panel;

constexpr int kPanelWidth = 820;
constexpr int kPanelHeight = 560;
constexpr int kChoiceSize = 72;
constexpr int kChoiceGap = 16;
constexpr int kBrandPanelDepth = 20;
const Color kFieldColor{0.17f, 0.20f, 0.26f, 0.92f};
// The create button while the choice is not whole: plainly grey, not a dim green.
const Color kWaitingFace{0.30f, 0.32f, 0.36f, 1.0f};
const Color kWaitingText{0.62f, 0.64f, 0.68f, 1.0f};
constexpr const char* kTypeHint = "Type your brand's name";
constexpr const char* kPadHint = "A: pick a suggested name";

// A disabled create button in plain grey, caption too: a dimmed green reads as "ready" to most.
class CreateButtonLook : public Component {
public:
    void Awake() override {
        button_ = gameObject().GetComponent<UIButton>();
        face_ = gameObject().GetComponent<UISprite>();
        caption_ = gameObject().GetComponentInChildren<UILabel>();
        if (face_) readyFace_ = face_->color;
        if (caption_) readyText_ = caption_->color;
        // The look is drawn here, not multiplied in.
        if (button_) button_->disabledColor = Color::White();
        Update();
    }

    void Update() override {
        const bool ready = button_ && button_->isEnabled();
        if (face_) face_->color = ready ? readyFace_ : kWaitingFace;
        if (caption_) caption_->color = ready ? readyText_ : kWaitingText;
    }

private:
    Ref<UIButton> button_;
    Ref<UISprite> face_;
    Ref<UILabel> caption_;
    Color readyFace_ = Color::White();
    Color readyText_ = Color::White();
};

// The name field is on the focus ring's way. Keys and a mouse type into it as before; a
// controller has nothing to type with, so A on the field puts the next suggested name in instead
// of leaving the field waiting for keys that never come. The empty field says which it is.
// Return on the ring's field starts typing and, pressed again, ends it: the ring presses the
// field before the field sees the key, so without this Return would only focus it anew.
class BrandNameField : public Component {
public:
    Ref<MakeBrand> brand;
    Ref<UIInput> input;
    Ref<UIButton> button;

    void Pressed() {
        if (!brand || !input) return;
        if (KeyHint::InUse() == HintDevice::Pad) {
            brand->SuggestNextName();
            input->Deselect();
            return;
        }
        const FocusRing* ring = FocusRing::Instance;
        if (typingBefore_ && ring && ring->isShown() && ring->focused() == button.get()) input->Submit();
    }

    void Update() override {
        UIInput* field = input.get();
        if (!field) return;
        typingBefore_ = field->isSelected();
        const char* hint = KeyHint::InUse() == HintDevice::Pad ? kPadHint : kTypeHint;
        if (field->defaultText == hint) return;
        field->defaultText = hint;
        field->RefreshLabel();
    }

private:
    // The field had the typing focus when the last frame ran, before this press gave it again.
    bool typingBefore_ = false;
};

float ChoiceX(int index) {
    return (static_cast<float>(index) - 3.5f) * static_cast<float>(kChoiceSize + kChoiceGap);
}

// The chosen button's mark: a bar with a notch under it, so the choice shows without colour.
GameObject& Backlight(Transform& button) {
    UISprite& bar = Panel("Backlight", button, kChoiceSize, 8, Vector2(0.0f, -(kChoiceSize / 2.0f + 10.0f)), kMoney);
    Panel("Notch", bar.transform(), 16, 10, Vector2(0.0f, 8.0f), kMoney);
    bar.gameObject().SetActive(false);
    return bar.gameObject();
}

void BuildNameField(MakeBrand& brand, Transform& panel) {
    Label("NameCaption", panel, "Name", 24, Vector2(-300.0f, 170.0f), 120, 40, kText, UITextAlignment::Left);
    UISprite& field = Panel("NameOfBrandInput", panel, 520, 56, Vector2(40.0f, 170.0f), kFieldColor);
    field.spriteName = "button";
    UILabel& text = Label("Text", field.transform(), "", 26, Vector2(0.0f), 490, 48, kText, UITextAlignment::Left);
    UIInput& input = field.gameObject().AddComponent<UIInput>();
    input.defaultText = kTypeHint;
    input.characterLimit = MakeBrand::kNameCharacterLimit;
    input.label = text;
    input.onChange.Add(&brand, &MakeBrand::CheckStateOfCreateBrandButton);
    brand.nameOfBrandInput = input;
    // After the input, so a press has focused the field before this decides what it means.
    BrandNameField& name = field.gameObject().AddComponent<BrandNameField>();
    name.brand = brand;
    name.input = input;
    UIButton& press = field.gameObject().AddComponent<UIButton>();
    press.onClick.Add(&name, &BrandNameField::Pressed);
    name.button = press;
}

void BuildIcons(MakeBrand& brand, Transform& panel) {
    Label("IconCaption", panel, "Icon", 24, Vector2(0.0f, 105.0f), 700, 36, kText);
    for (int i = 0; i < static_cast<int>(brand.brandIcons.size()); ++i) {
        UISprite& face = Panel("BrandIcon" + std::to_string(i), panel, kChoiceSize, kChoiceSize, Vector2(ChoiceX(i), 45.0f),
                               Color::White());
        face.spriteName = brand.brandIcons[static_cast<std::size_t>(i)]->name;
        BrandIcon& choice = face.gameObject().AddComponent<BrandIcon>();
        choice.indexOfBrandIcon = i;
        choice.backlight = Backlight(face.transform());
        face.gameObject().AddComponent<UIButton>().onClick.Add(&choice, &BrandIcon::SelectThisBrandColor);
        brand.listOfBrandIcons.emplace_back(choice);
    }
}

void BuildColors(MakeBrand& brand, Transform& panel) {
    Label("ColorCaption", panel, "Colour", 24, Vector2(0.0f, -35.0f), 700, 36, kText);
    for (int i = 0; i < static_cast<int>(brand.brandColor.size()); ++i) {
        UISprite& face = Panel("BrandColor" + std::to_string(i), panel, kChoiceSize, kChoiceSize, Vector2(ChoiceX(i), -95.0f),
                               brand.brandColor[static_cast<std::size_t>(i)]);
        face.spriteName = "circle";
        BrandColor& choice = face.gameObject().AddComponent<BrandColor>();
        choice.indexOfBrandColor = i;
        choice.backlight = Backlight(face.transform());
        face.gameObject().AddComponent<UIButton>().onClick.Add(&choice, &BrandColor::SelectThisBrandColor);
        brand.listOfBrandColors.emplace_back(choice);
    }
}

void BuildButtons(MakeBrand& brand, Transform& panel) {
    UILabel& problem = Label("BrandProblem", panel, "", 22, Vector2(0.0f, -165.0f), 760, 40, kDeny);
    problem.gameObject().SetActive(false);
    brand.brandProblemLabel = problem;

    const Vector2 createAt(130.0f, -225.0f);
    // Under the create button and as large: a disabled button lets presses through, and this one
    // takes them (tap, Return or A) to say what the choice still lacks.
    UIWidget& why = Empty("BtnCreateBrandWhy", &panel, Vector3(createAt, 0.0f)).AddComponent<UIWidget>();
    why.SetSize(260, 64);
    why.gameObject().AddComponent<UIButton>().onClick.Add(&brand, &MakeBrand::MakeGasStationBrand);
    UIButton& create = Button("BtnCreateBrand", panel, "Create brand", createAt, 260, 64, kSuccess);
    create.onClick.Add(&brand, &MakeBrand::MakeGasStationBrand);
    create.gameObject().AddComponent<CreateButtonLook>();
    brand.createBrandButton = create;
    UIButton& close = Button("BtnCloseBrand", panel, "Close", Vector2(-170.0f, -225.0f), 180, 64, kAction);
    close.gameObject().tag = "CloseButton";  // Escape and B close the panel like every other
    close.onClick.Add(&brand, &MakeBrand::CloseBrandCreationInfo);
}

// The panel sits over a dimmed map; the dimmer also keeps taps off the map below. They are
// siblings, since a widget's alpha carries down to its children. Built when first opened.
void BuildPanel(MakeBrand& brand) {
    GameObject& container = Empty("BrandContainer", &brand.transform(), Vector3(0.0f));
    ModalBackdrop("Dimmer", container.transform());
    UISprite& panel = Panel("BrandPanel", container.transform(), kPanelWidth, kPanelHeight, Vector2(0.0f), kPanel);
    Label("Title", panel.transform(), "Your brand", 36, Vector2(0.0f, 235.0f), 700, 50, kMoney).bold = true;
    BuildNameField(brand, panel.transform());
    BuildIcons(brand, panel.transform());
    BuildColors(brand, panel.transform());
    BuildButtons(brand, panel.transform());
    brand.brandContainer = container;
    container.SetActive(false);
    // As the brand's waking left it when the panel was built with the scene.
    brand.CheckStateOfCreateBrandButton();
}

}  // namespace

MakeBrand& BuildBrandPanel(Transform& uiParent) {
    const BrandPictures pictures = BrandPictures::Create();
    GameObject& root = Empty("Brand", &uiParent, Vector3(0.0f));
    // Its own screen layer, so the panel lies over the whole map and takes the taps first.
    root.AddComponent<UIRoot>().depth = kBrandPanelDepth;
    MakeBrand& brand = root.AddComponent<MakeBrand>();
    brand.brandColor = pictures.colors;
    brand.brandIcons = pictures.icons;
    brand.brandIconsForAvatars = pictures.avatars;
    MakeBrand* target = &brand;
    brand.panelPart.Set([target] { BuildPanel(*target); });
    return brand;
}

void BuildBrandBadge(Transform& slot, const Vector2& position) {
    UISprite& face = Panel("BrandBadge", slot, kBadgeWidth, kBadgeHeight, position, kPanel);
    face.spriteName = "button";
    BrandBadge& badge = face.gameObject().AddComponent<BrandBadge>();
    UISprite& icon = Panel("BrandBadgeIcon", face.transform(), 40, 40, Vector2(-kBadgeWidth / 2.0f + 28.0f, 0.0f), Color::White());
    icon.gameObject().SetActive(false);
    badge.icon = icon;
    UILabel& name = Label("BrandBadgeName", face.transform(), BrandBadge::kNoBrandText, 22, Vector2(22.0f, 0.0f),
                          kBadgeWidth - 70, 40, kText, UITextAlignment::Left);
    name.bold = true;
    badge.nameLabel = name;
    face.gameObject().AddComponent<UIButton>().onClick.Add(&badge, &BrandBadge::OpenBrandPanel);
}

MakeBrand& BuildMapBrand(Transform& mapUI, Transform& brandSlot, UIButton* makeBrandButton) {
    MakeBrand& brand = BuildBrandPanel(mapUI);
    BuildBrandBadge(brandSlot, Vector2(0.0f));
    if (makeBrandButton) makeBrandButton->onClick.Add(&brand, &MakeBrand::OpenBrandCreationInfo);
    return brand;
}

}  // namespace forecourt::brand_scene

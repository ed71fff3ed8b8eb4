/*
 * Keeps two sets of values apart: the indexOfCurrent fields hold what is picked in the panel, the
 * indexOfSelected fields hold the brand in force. Opening the panel copies the brand into the
 * choice, and MakeGasStationBrand copies the choice back, saves and then raises the event.
 * LoadBrand fills the brand straight from saved values without touching the choice. Each pick ends
 * in CheckStateOfCreateBrandButton, which keeps the button and the problem line in step with what
 * MissingChoice reports.
 */
#include "brand_save/MakeBrand.h"

#include <algorithm>

#include "brand_save/BrandChoiceButton.h"
#include "brand_save/SaveLoadXML.h"
#include "platform/core/GameObject.h"
#include "platform/services/Log.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "rewards/RewardedVideoController.h"

namespace forecourt {

MakeBrand* MakeBrand::Instance = nullptr;

namespace {

// Silent when no RewardedVideoController exists, so the brand code also runs without one.
void PlayDeny() {
    if (RewardedVideoController::Instance) RewardedVideoController::Instance->PlayDeny();
}

void PlaySuccess() {
    if (RewardedVideoController::Instance) RewardedVideoController::Instance->PlaySuccess();
}

// True when the index can be used on the list. It serves both designer lists and button lists; -1,
// which stands for no choice, fails the first test.
template <class List>
bool Names(const List& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

}  // namespace

void MakeBrand::Awake() {
    Instance = this;
    Current = this;
    CheckStateOfCreateBrandButton();
}

// Instance is cleared only while it still points here, so a MakeBrand that has since taken over
// stays registered.
void MakeBrand::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    BrandView::OnDestroy();
}

// ---------------------------------------------------------------- the panel

void MakeBrand::OpenBrandCreationInfo() {
    // Has to come first: the input, buttons and labels used below may not exist until the panel is
    // built.
    panelPart.Build();
    if (nameOfBrandInput) nameOfBrandInput->SetValue("");
    // Both choices are cleared before the brand's own are picked, because Toggle unchooses an
    // index that is already current. With icon 2 left chosen from the last visit, picking 2 again
    // would switch it off.
    DeselectCurrentBrandIcon();
    DeselectCurrentBrandColor();
    SayProblem("");
    if (isBranded) {
        if (nameOfBrandInput) nameOfBrandInput->SetValue(nameOfBrand);
        SelectCurrentBrandIcon(indexOfSelectedBrandIcon);
        SelectCurrentBrandColor(indexOfSelectedBrandColor);
    }
    CheckStateOfCreateBrandButton();
    if (brandContainer) brandContainer->SetActive(true);
}

void MakeBrand::CloseBrandCreationInfo() {
    if (brandContainer) brandContainer->SetActive(false);
}

// The icon and the colour choices work alike; these run either on its own fields.
template <class Button>
void MakeBrand::Toggle(int index, int& currentIndex, Ref<Button>& current, const std::vector<Ref<Button>>& buttons) {
    // A second tap on the chosen button unchooses it; an index past the buttons changes nothing.
    if (index == currentIndex) {
        Unchoose(currentIndex, current);
    } else if (Names(buttons, index)) {
        // Runs before the new values are stored, since it puts out the old backlight and resets
        // both fields.
        Unchoose(currentIndex, current);
        currentIndex = index;
        current = buttons[static_cast<std::size_t>(index)];
        if (current && current->backlight) current->backlight->SetActive(true);
    }
    CheckStateOfCreateBrandButton();
}

// Resets the index and the button together. It leaves the create button as it was, so callers
// follow it with CheckStateOfCreateBrandButton.
template <class Button>
void MakeBrand::Unchoose(int& currentIndex, Ref<Button>& current) {
    if (current && current->backlight) current->backlight->SetActive(false);
    current = nullptr;
    currentIndex = -1;
}

void MakeBrand::SelectCurrentBrandIcon(int index) { Toggle(index, indexOfCurrentBrandIcon, currentBrandIcon, listOfBrandIcons); }

void MakeBrand::SelectCurrentBrandColor(int index) {
    Toggle(index, indexOfCurrentBrandColor, currentBrandColor, listOfBrandColors);
}

void MakeBrand::DeselectCurrentBrandIcon() { Unchoose(indexOfCurrentBrandIcon, currentBrandIcon); }

void MakeBrand::DeselectCurrentBrandColor() { Unchoose(indexOfCurrentBrandColor, currentBrandColor); }

bool MakeBrand::ChoiceComplete() const { return MissingChoice().empty(); }

// Reports one gap at a time, in the order name, icon, colour.
std::string MakeBrand::MissingChoice() const {
    if (!nameOfBrandInput || nameOfBrandInput->value().empty()) return "Give the brand a name";
    if (indexOfCurrentBrandIcon < 0) return "Choose an icon";
    if (indexOfCurrentBrandColor < 0) return "Choose a colour";
    return {};
}

void MakeBrand::CheckStateOfCreateBrandButton() {
    if (createBrandButton) createBrandButton->SetIsEnabled(ChoiceComplete());
    if (!sayingMissing_) return;
    const std::string missing = MissingChoice();
    SayProblem(missing);
    // SayProblem has just cleared the flag, so it is set again here while something is still
    // missing. Once the choice is whole the line is empty and no longer followed.
    sayingMissing_ = !missing.empty();
}

// Clears sayingMissing_ for every text, so a message stays put unless the caller sets the flag
// afterwards.
void MakeBrand::SayProblem(const std::string& text) {
    sayingMissing_ = false;
    if (!brandProblemLabel) return;
    brandProblemLabel->text = text;
    brandProblemLabel->gameObject().SetActive(!text.empty());
}

const std::vector<std::string>& MakeBrand::SuggestedNames() {
    static const std::vector<std::string> names{"Sunrise Fuel", "Blue Pump", "Highway Star", "Green Mile", "Roadside Energy",
                                                "Northern Lights"};
    return names;
}

void MakeBrand::SuggestNextName() {
    if (!nameOfBrandInput) return;
    const std::vector<std::string>& names = SuggestedNames();
    const auto at = std::find(names.begin(), names.end(), nameOfBrandInput->value());
    // Wraps round at the end: "Northern Lights" is at 5 of 6, so (5 + 1) % 6 gives 0, "Sunrise
    // Fuel". A typed name that is not in the list also gives 0.
    const std::size_t next = at == names.end() ? 0 : static_cast<std::size_t>(at - names.begin() + 1) % names.size();
    nameOfBrandInput->SetValue(names[next]);
}

// ---------------------------------------------------------------- the brand

void MakeBrand::MakeGasStationBrand() {
    // The buttons only offer what the designer lists hold; a choice past a list cannot be made.
    if (const std::string missing = MissingChoice(); !missing.empty()) {
        SayProblem(missing);
        sayingMissing_ = true;
        PlayDeny();
        return;
    }
    // All three lists are checked before any field changes, so a refusal leaves the existing brand
    // intact.
    if (!Names(brandColor, indexOfCurrentBrandColor) || !Names(brandIcons, indexOfCurrentBrandIcon) ||
        !Names(brandIconsForAvatars, indexOfCurrentBrandIcon)) {
        PlayDeny();
        return;
    }
    indexOfSelectedBrandColor = indexOfCurrentBrandColor;
    indexOfSelectedBrandIcon = indexOfCurrentBrandIcon;
    selectedBrandColor = brandColor[static_cast<std::size_t>(indexOfSelectedBrandColor)];
    brandColour = selectedBrandColor;
    selectedBrandIcon = brandIcons[static_cast<std::size_t>(indexOfSelectedBrandIcon)];
    selectedBrandIconsForAvatars = brandIconsForAvatars[static_cast<std::size_t>(indexOfSelectedBrandIcon)];
    nameOfBrand = nameOfBrandInput->value();
    isBranded = true;

    const FileWriteResult saved =
        SaveLoadXML::Instance ? SaveLoadXML::Instance->SaveBrand(*this) : FileWriteResult{false, "no saved game is loaded"};
    // Raised whether or not the save worked, as the brand holds for this run either way.
    CreateBrand();
    if (saved) {
        CloseBrandCreationInfo();
        PlaySuccess();
        return;
    }
    Log::Error("The brand could not be saved: " + saved.error);
    // sayingMissing_ stays false after this, so later picks in the panel do not wipe the message.
    SayProblem("The brand could not be saved. It is yours for now and is saved with your next purchase.");
    PlayDeny();
}

void MakeBrand::LoadBrand(bool _isBranded, const std::string& _nameOfBrand, int _indexOfSelectedBrandIcon,
                          int _indexOfSelectedBrandColor) {
    isBranded = _isBranded;
    if (!isBranded) return;
    // One icon index reads two lists, so it must fit both. When icon and colour are both out of
    // range, the warning names the icon.
    const bool iconKnown = Names(brandIcons, _indexOfSelectedBrandIcon) && Names(brandIconsForAvatars, _indexOfSelectedBrandIcon);
    if (!iconKnown || !Names(brandColor, _indexOfSelectedBrandColor)) {
        const char* field = iconKnown ? "indexOfSelectedBrandColor" : "indexOfSelectedBrandIcon";
        const int index = iconKnown ? _indexOfSelectedBrandColor : _indexOfSelectedBrandIcon;
        const std::size_t count = iconKnown ? brandColor.size() : brandIcons.size();
        Log::Warning(std::string("GasStation.xml: ") + field + " " + std::to_string(index) + " is outside the " +
                     std::to_string(count) + " the game has; playing without a brand");
        isBranded = false;
        return;
    }
    nameOfBrand = _nameOfBrand;
    indexOfSelectedBrandColor = _indexOfSelectedBrandColor;
    indexOfSelectedBrandIcon = _indexOfSelectedBrandIcon;
    selectedBrandColor = brandColor[static_cast<std::size_t>(indexOfSelectedBrandColor)];
    brandColour = selectedBrandColor;
    selectedBrandIcon = brandIcons[static_cast<std::size_t>(indexOfSelectedBrandIcon)];
    selectedBrandIconsForAvatars = brandIconsForAvatars[static_cast<std::size_t>(indexOfSelectedBrandIcon)];
}

// Also callable by itself: it only tells the listeners and changes no brand field.
void MakeBrand::CreateBrand() {
    if (!OnCreateBrand.empty()) OnCreateBrand.Raise();
}

}  // namespace forecourt

// The cash desk: the zone in front of the kiosk's counter, the panel that lists the player's
// orders waiting to be paid, and the ticket each of them gets there.
#include <charconv>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICenterOnClick.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "scenes/shift/ShiftSceneBuilder.h"
#include "scenes/kit/ShiftSceneKit.h"
#include "shell/FocusRing.h"
#include "shell/KeyHint.h"
#include "shift/Game3d.h"
#include "shift/Kassa.h"
#include "shift/OrderInKassa.h"
#include "shift/ShiftTags.h"
#include "shift/Till.h"

namespace forecourt {

using namespace shift_layout;
using shift_scene::Button;
using shift_scene::Empty;
using shift_scene::Label;
using shift_scene::Panel;

namespace {

// One ticket: the four fields of the order in a row, the whole row a button.
GameObject& BuildTicket(Transform* list) {
    // The caption stays empty because the ticket's own labels fill the row. The list is
    // dereferenced straight away, so it must not be null.
    UIButton& button = Button("OrderInKassa", *list, "", Vector2(0.0f), kTicketWidth, kTicketHeight, kAction);
    GameObject& ticket = button.gameObject();
    OrderInKassa& entry = ticket.AddComponent<OrderInKassa>();
    button.onClick.Add(&entry, &OrderInKassa::BtnClick);
    Transform& row = ticket.transform();
    // Offsets below run from the ticket's left edge to each label's centre. The litres end at 200
    // + 45 = 245 and their unit starts at 262 - 12 = 250, so the number sits right before its "L".
    // The cost ends at 570, the least width a ticket can have.
    const float left = -kTicketWidth / 2.0f;
    entry.order_orderNumUI = Label("OrderNum", row, "", 24, Vector2(left + 80.0f, 0.0f), 140, 40, kText, UITextAlignment::Left);
    entry.order_LitersUI = Label("Liters", row, "", 24, Vector2(left + 200.0f, 0.0f), 90, 40, kText, UITextAlignment::Right);
    Label("LitersUnit", row, "L", 24, Vector2(left + 262.0f, 0.0f), 24, 40, kText, UITextAlignment::Left);
    entry.order_GasName = Label("GasName", row, "", 24, Vector2(left + 370.0f, 0.0f), 170, 40, kText, UITextAlignment::Left);
    UILabel& cost = Label("Cost", row, "", 26, Vector2(left + 515.0f, 0.0f), 110, 40, kMoney, UITextAlignment::Right);
    cost.bold = true;
    entry.order_CostUI = cost;
    return ticket;
}

}  // namespace

// Builds the zone at the kiosk and then the panel. A site without a "CashDesk" child gets no zone
// and no till, but the panel is still built, so the fields it fills in Game3d are set either way.
// Needs site_, look_ and hud_ to be ready.
void ShiftSceneBuilder::BuildKassa() {
    if (Transform* kiosk = site_->transform().Find("CashDesk")) {
        GameObject& zone = Empty("Kassa", kiosk, kKassaSpot);
        Kassa& desk = zone.AddComponent<Kassa>();
        desk.attendantReach = kKassaAttendantReach;
        const Ref<Kassa> waiting(desk);
        ZoneBay bay = kKassaBay;
        // The zone stands at kKassaSpot, and the bay is given in the kiosk's space like the spot
        // itself. Subtracting makes it local to the zone: with the spot at x 2 and the bay at x 3,
        // the centre becomes 1. Without this the spot would count twice.
        bay.centre -= kKassaSpot;
        shift_scene::PaintedZone(zone, bay, [waiting] { return waiting && waiting->isKassaEnable; });
        // The till rings from the counter the desk stands before.
        AudioSource& speaker = shift_scene::SpatialSpeaker(zone, 3.0f, 50.0f);
        Till& ring = zone.AddComponent<Till>();
        ring.source = speaker;
        ring.ringSound = look_.till;
    }
    BuildKassaPanel(*hud_);
}

void ShiftSceneBuilder::BuildKassaPanel(Transform& hud) {
    UISprite& panel = Panel("KassaUI", hud, kKassaPanelWidth, kKassaPanelHeight, Vector2(0.0f, kDialogCentreY), kPanel);
    Transform& at = panel.transform();
    // The panel's origin is its centre, so half the height is its top edge and minus that its
    // bottom edge.
    const float top = kKassaPanelHeight / 2.0f;
    Label("Title", at, "Cash desk", 34, Vector2(0.0f, top - 40.0f), 560, 50, kMoney).bold = true;
    UILabel& hint = Label("Hint", at, "", 20, Vector2(0.0f, top - 80.0f), 560, 30, kText);
    KeyHint& keys = hint.gameObject().AddComponent<KeyHint>();
    keys.pattern = kKassaKeys;
    keys.label = hint;

    UIWidget& viewport = Empty("Tickets", &at, Vector3(0.0f, -10.0f, 0.0f)).AddComponent<UIWidget>();
    viewport.SetSize(kTicketWidth + 20, kTicketListHeight);
    UIScrollView& scroll = viewport.gameObject().AddComponent<UIScrollView>();
    scroll.movement = UIScrollMovement::Vertical;
    GameObject& list = Empty("OrdersGrid", &viewport.transform(), Vector3(0.0f));
    UIGrid& grid = list.AddComponent<UIGrid>();
    grid.arrangement = UIGridArrangement::Vertical;
    grid.cellWidth = static_cast<float>(kTicketWidth);
    // The gap is part of the cell, which keeps kTicketGap free between one ticket and the next.
    grid.cellHeight = static_cast<float>(kTicketHeight + kTicketGap);
    list.AddComponent<UICenterOnClick>();

    UIButton& close = Button("BtnCloseKassa", at, "Close", Vector2(0.0f, -top + 46.0f), 200, 56, kDeny);
    close.gameObject().tag = shift_tags::kCloseButton;  // Escape presses it
    close.onClick.Add(game_, &Game3d::BtnCloseKassa);

    // The ring starts on the ticket that has waited longest: order numbers count up in a shift.
    const Ref<GameObject> tickets(list);
    panel.gameObject().AddComponent<FocusOnOpen>().mainButton = [tickets]() -> UIButton* {
        UIButton* oldest = nullptr;
        long oldestNumber = 0;
        if (!tickets) return oldest;
        for (Transform* child : tickets->transform().children()) {
            GameObject& ticket = child->gameObject();
            const OrderInKassa* entry = ticket.GetComponent<OrderInKassa>();
            // A ticket that is hidden or about to be destroyed can still be a child of the list;
            // the ring must not start on it.
            if (!entry || !ticket.activeInHierarchy() || ticket.destroyRequested()) continue;
            const std::string& name = entry->order.orderNum;
            // Reads the first run of digits: "A-12" gives 12. Numbers are compared, not text,
            // which would put "10" before "9". A name without digits, or with a number too big for
            // a long, is passed over.
            const std::size_t digits = name.find_first_of("0123456789");
            long number = 0;
            if (digits == std::string::npos ||
                std::from_chars(name.data() + digits, name.data() + name.size(), number).ec != std::errc())
                continue;
            // The test for no button yet comes first, so the starting 0 in oldestNumber is never
            // compared. On equal numbers the earlier child stays.
            if (!oldest || number < oldestNumber) {
                oldest = ticket.GetComponent<UIButton>();
                oldestNumber = number;
            }
        }
        return oldest;
    };
    panel.gameObject().SetActive(false);
    game_->kassaUI = panel.gameObject();
    game_->ordersGrid = list;
    // Holds the function and not a finished ticket, so no spare ticket sits in the list for the
    // search above to find.
    game_->orderInKassaPrefab = Template{"OrderInKassa", BuildTicket};
}

}  // namespace forecourt

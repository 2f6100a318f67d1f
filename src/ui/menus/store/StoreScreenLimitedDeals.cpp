// The store's limited deals: the live promotions first, then the live event sales, in two wide slots and a table of
// small cells that is made when the first wide slot is taken. A duo promotion only ever takes a wide slot. A sale of
// the character or the board that a promotion shows stays: a character promotion's popup only sends the player back
// here, where the sale is what leads on to buying him.

#include <vector>

#include "data/texts/Strings.h"
#include "engine/assets/Resources.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/Widgets.h"
#include "meta/events/promotions/BoardBundlePromotion.h"
#include "meta/events/promotions/BoardPromotion.h"
#include "meta/events/promotions/CharacterPromotion.h"
#include "meta/events/promotions/DuoPromotion.h"
#include "meta/events/promotions/MultiBoardPromotion.h"
#include "meta/events/promotions/PromotionDefinition.h"
#include "save/ownership/BoardManager.h"
#include "save/ownership/CharacterManager.h"
#include "ui/colors/ColorData.h"
#include "ui/layout/Layout.h"
#include "ui/menus/store/StoreScreen.h"
#include "ui/menus/store/cells/StoreLists.h"
#include "ui/menus/store/events/StoreBundleContainer.h"
#include "ui/menus/store/events/StoreEventContainerPayload.h"
#include "ui/menus/store/events/StoreEventContainerSmall.h"

namespace zemlin {

namespace {

// Three cells make a full row, so this is also the least number of small-only sales that
// LimitedDealsWanted accepts.
constexpr int SMALL_SLOTS = 3;  ///< One row of the small table.

// The comparison is strict: a promotion with exactly zero time left is out, and so is a disabled
// one whatever its time.
bool HasTimeLeft(const PromotionDefinition& promotion) {
    return promotion.IsEnabled() && promotion.TimeLeft() > Duration();
}

bool HasTimeLeft(const StoreEventContainerPayload& sale) {
    return sale.enabled && sale.timeLeft() > Duration();
}

// A cell without a look counts as small only.
bool CanBeWide(const Shared<ShopEventContainerCellAppearancePayload>& look) {
    return look && look->canBeWide;
}

void Align(const Ref<SceneObject>& object, bool once) {
    if (const Ref<Layout> layout = object ? object->Get<Layout>() : nullptr) {
        layout->Align(once);
    }
}

void ShowPromotionTimeLeft(Ref<PromotionDefinition> promotion, StoreEventContainerSmall& cell) {
    cell.SetTimeRemaining(promotion->TimeLeft());
}

void ShowSaleTimeLeft(Ref<StoreEventContainerPayload> sale, StoreEventContainerSmall& cell) {
    cell.SetTimeRemaining(sale->timeLeft());
}

/// The model placement of a promotion, for its cell's model entry.
template <class Entry>
void PlaceAsPromotion(Entry& entry, const PromotionDefinition& promotion) {
    // Entry can be any type with these seven fields, which lets the character and the board
    // entries share this copy.
    entry.position = promotion.CellModelPosition();
    entry.rotation = promotion.CellModelRotation();
    entry.scale = promotion.CellModelScale();
    entry.useWideCellSettings = promotion.useWideCellSettings;
    entry.secondaryPosition = promotion.cellModelSecondaryPosition;
    entry.secondaryRotation = promotion.cellModelSecondaryRotation;
    entry.secondaryScale = promotion.cellModelSecondaryScale;
}

/// The model entry of a board promotion's cell.
Shared<BoardRenderTextureSetup::EventModelBoard> BoardEntry(BoardId board, const PromotionDefinition& promotion) {
    auto entry = MakeShared<BoardRenderTextureSetup::EventModelBoard>();
    entry->boardID = board;
    entry->animationClip = promotion.CellModelAnimationClip();
    PlaceAsPromotion(*entry, promotion);
    return entry;
}

}  // namespace

// The state of one filling pass, held on the stack by CreateLimitedDeals and passed to each step
// by reference. With every slot used, the section gets its rows in this order: first wide cell,
// spacer, small table, spacer, second wide cell.
struct StoreScreen::LimitedDealsPlacement {
    // Set before any placing starts; the steps dereference it unchecked.
    Ref<SceneObject> section;
    bool firstWideOpen = true;
    bool secondWideOpen = true;
    int smallSlotsLeft = SMALL_SLOTS;
    Ref<SceneObject> smallTableRow;  ///< The row in the section.
    Ref<SceneObject> smallTable;     ///< Where its cells go.
    Ref<SceneObject> tableSpacer;

    // A filled small row alone doesn't end the pass: with three small cells placed and the second
    // wide slot open, a later promotion or sale may still take that slot.
    bool Full() const { return smallSlotsLeft <= 0 && !firstWideOpen && !secondWideOpen; }
};

// One promotion with time left is enough, and so is one such sale that may be wide. Sales that may
// only be small have to add up.
bool StoreScreen::LimitedDealsWanted() const {
    for (const Ref<PromotionDefinition>& promotion : _promotions) {
        if (promotion && HasTimeLeft(*promotion)) {
            return true;
        }
    }
    int salesWithTimeLeft = 0;
    for (const Ref<StoreEventContainerPayload>& sale : _eventSales) {
        if (sale && HasTimeLeft(*sale)) {
            if (CanBeWide(sale->cellAppearancePayload)) {
                return true;
            }
            ++salesWithTimeLeft;
        }
    }
    // Two small-only sales give 2 >= 3, which is false; a third makes it true.
    return salesWithTimeLeft >= SMALL_SLOTS;
}

void StoreScreen::CreateLimitedDeals() {
    if (!LimitedDealsWanted() || !_contentLayout) {
        return;
    }
    const Ref<ColorData> colors = ColorData::instance();
    CreateSegmentDivider({
        .headerText = Strings::Get("STORE_HEADER_LIMITED_DEALS"),
        .backgroundColor = colors->sun,
        .textColor = colors->mahogany,
        .textShadowColor = colors->lightShadow,
    });
    LimitedDealsPlacement placement;
    if (_limitedDealsContainerLayoutPrefab) {
        placement.section = Widgets::AddCopy(_contentLayout->Owner(), _limitedDealsContainerLayoutPrefab);
    }
    if (!placement.section) {
        return;
    }
    // Promotions go before the sales, so they have first call on the wide slots. The finish comes
    // last because it judges by the slots still open.
    PlacePromotions(placement);
    PlaceEventSales(placement);
    FinishLimitedDeals(placement);
}

// Makes the small table, the first time a cell comes after the first wide slot was taken.
void StoreScreen::MakeSmallTableIfNeeded(LimitedDealsPlacement& placement) {
    // The placing loops call this before each cell. It waits for the first wide slot so that the
    // table lands under that cell, and a table already made keeps a second one out.
    if (placement.firstWideOpen || placement.smallTable || !_smallContainerLayoutPrefab) {
        return;
    }
    placement.smallTableRow = Widgets::AddCopy(*placement.section, _smallContainerLayoutPrefab);
    placement.smallTable = CellsOf(placement.smallTableRow);
    StoreLists::AddSpacer(*placement.section, ELEMENT_SPACING_HEIGHT);
    // AddSpacer returns nothing, so the new spacer is picked up as the section's last child.
    // Nothing may be added to the section between the two steps.
    const std::vector<Transform*>& children = placement.section->Node().Children();
    placement.tableSpacer = &children.back()->Owner();
}

// Puts a copy of the template in the first wide slot that is open, with a spacer after the first; none when both are
// taken.
Ref<SceneObject> StoreScreen::PlaceWide(LimitedDealsPlacement& placement, const Ref<SceneObject>& wideTemplate) {
    if (!placement.firstWideOpen && !placement.secondWideOpen) {
        return nullptr;
    }
    // A missing template still uses up the slot below and gives a null cell, which callers have to
    // allow for.
    const Ref<SceneObject> cell = wideTemplate ? Widgets::AddCopy(*placement.section, wideTemplate) : nullptr;
    if (placement.firstWideOpen) {
        StoreLists::AddSpacer(*placement.section, ELEMENT_SPACING_HEIGHT);
        placement.firstWideOpen = false;
    } else {
        placement.secondWideOpen = false;
    }
    return cell;
}

// Puts a wide cell in the wide slot, if one is open and the cell may be wide, else a small cell in the table. False
// when there is no table for it, which ends the pass.
bool StoreScreen::PlaceCell(LimitedDealsPlacement& placement, const Ref<StoreEventContainerPayload>& payload,
                            bool canBeWide, Ref<SceneObject>* wideCell) {
    const auto setUp = [&](const Ref<SceneObject>& cell) {
        if (const Ref<StoreEventContainerSmall> container = cell ? cell->Get<StoreEventContainerSmall>() : nullptr) {
            container->Setup(payload);
        }
    };
    // The wide slots are tried first, so a cell that may be wide goes to the table only when both
    // are gone: of four such cells, two go wide and two small.
    if (canBeWide && (placement.firstWideOpen || placement.secondWideOpen)) {
        const Ref<SceneObject> cell = PlaceWide(placement, _storeEventContainerBigPrefab);
        setUp(cell);
        if (wideCell) {
            *wideCell = cell;
        }
        return true;
    }
    // One way to get here is a small-only cell that comes while the first wide slot is open, as
    // the table isn't made before then.
    if (!placement.smallTable) {
        LogError("containerLayout not created. Somthing is not set up correctly");
        return false;
    }
    setUp(_storeEventContainerSmallPrefab ? Widgets::AddCopy(*placement.smallTable, _storeEventContainerSmallPrefab)
                                          : nullptr);
    --placement.smallSlotsLeft;
    return true;
}

// A duo promotion takes a wide slot with the bundle container, or is not shown.
void StoreScreen::PlaceDuo(LimitedDealsPlacement& placement, const Ref<PromotionDefinition>& promotion,
                           const Ref<StoreEventContainerPayload>& payload) {
    if (!CanBeWide(payload->cellAppearancePayload)) {
        return;
    }
    const Ref<SceneObject> cell = PlaceWide(placement, _storeBundleContainerPrefab);
    if (!cell) {
        return;
    }
    if (const Ref<StoreBundleContainer> container = cell->Get<StoreBundleContainer>()) {
        // The handler in the payload takes a StoreEventContainerSmall, so this container gets its
        // time through its own update event.
        container->onContainerUpdate.Add({container.Get(), [promotion](StoreBundleContainer& bundle) {
                                              bundle.SetTimeRemaining(promotion->TimeLeft());
                                          }});
        container->Setup(payload);
    }
    _limitedDealsObject = cell;
}

// Wraps a promotion in the payload type that sales already have, so that both can go through
// PlaceCell. The payload's timeLeft isn't set here, as the handler asks the promotion itself. The
// caller adds the model entry, since that depends on the promotion's type.
Ref<StoreEventContainerPayload> StoreScreen::PayloadFor(const Ref<PromotionDefinition>& promotion) {
    const Ref<StoreEventContainerPayload> payload = Asset::Create<StoreEventContainerPayload>();
    payload->SetName(promotion->Name());
    payload->enabled = promotion->IsEnabled();
    payload->cellAppearancePayload = promotion->CellAppearancePayload();
    payload->SetStoreUpdateHandler(
        {payload.Get(), [promotion](StoreEventContainerSmall& cell) { ShowPromotionTimeLeft(promotion, cell); }});
    // Recorded before the caller has placed anything, so a promotion that ends up without a cell
    // has its payload in the list too.
    _promotionPayloads.push_back(payload);
    return payload;
}

// Earlier promotions in the list get the wide slots. A promotion that can't be shown is skipped,
// while a return drops the rest of the promotions but not the sales, which CreateLimitedDeals
// still places. When several promotions take wide cells, _limitedDealsObject ends as the last of
// them; multi-board entries don't set it.
void StoreScreen::PlacePromotions(LimitedDealsPlacement& placement) {
    for (const Ref<PromotionDefinition>& promotion : _promotions) {
        if (placement.Full()) {
            return;
        }
        if (!promotion || !IsLive(*promotion)) {
            continue;
        }
        // Called before the type is known, so the table may be made for a promotion that then uses
        // no small slot. FinishLimitedDeals removes a table left too empty.
        MakeSmallTableIfNeeded(placement);
        if (const Ref<MultiBoardPromotion> multi = promotion.As<MultiBoardPromotion>()) {
            // Its entries have no live test of their own, and its own look decides whether they may be wide.
            const bool canBeWide = CanBeWide(promotion->CellAppearancePayload());
            for (const Ref<StoreEventContainerPayload>& entry : multi->ShopEntries()) {
                if (!entry) {
                    continue;
                }
                entry->SetStoreUpdateHandler({entry.Get(), [promotion](StoreEventContainerSmall& cell) {
                                                  ShowPromotionTimeLeft(promotion, cell);
                                              }});
                // Needed again here because the entry before may have taken the first wide slot.
                // With both wide slots open and three entries that may be wide, the first goes
                // wide, the table is made, the second goes wide and the third goes in the table.
                MakeSmallTableIfNeeded(placement);
                if (!PlaceCell(placement, entry, canBeWide, nullptr)) {
                    return;
                }
            }
            continue;
        }
        const Ref<StoreEventContainerPayload> payload = PayloadFor(promotion);
        if (const Ref<CharacterPromotion> character = promotion.As<CharacterPromotion>()) {
            payload->useCharacter = true;
            auto entry = MakeShared<CharacterRenderTextureSetup::EventModelCharacter>();
            entry->charID = character->CharacterId();
            entry->charOutfitIndex = character->ThemeIndex();
            // front() on an empty list is undefined, so without animations the entry keeps the
            // clip it was made with.
            if (!character->CharacterAnimations().empty()) {
                entry->animationClip = character->CharacterAnimations().front();
            }
            PlaceAsPromotion(*entry, *promotion);
            payload->character = entry;
        } else if (const Ref<BoardPromotion> board = promotion.As<BoardPromotion>()) {
            payload->useCharacter = false;
            payload->board = BoardEntry(board->BoardId(), *promotion);
        } else if (const Ref<BoardBundlePromotion> bundle = promotion.As<BoardBundlePromotion>()) {
            const Shared<ShopEventContainerCellAppearancePayload>& look = payload->cellAppearancePayload;
            // A missing look is refused as well. This comes before any slot is used, so the next
            // promotion finds the same slots open.
            if (!look || look->buttonAction != EventCellButtonAction::OpenPopup) {
                LogError(
                    "A Board Bundle Promotion should always use ButtonAction OpenPopup. The promotion will not be "
                    "shown");
                continue;
            }
            payload->useCharacter = false;
            payload->isBoardBundle = true;
            payload->board = BoardEntry(bundle->BoardId(), *promotion);
        } else if (promotion.As<DuoPromotion>()) {
            PlaceDuo(placement, promotion, payload);
            continue;
        } else {
            LogError("Promotion of type: " + std::string(Type::Of(*promotion).Name()) + " is not supported");
            continue;
        }
        // PlaceCell writes this only on the wide path, so it stays null for a small cell and
        // _limitedDealsObject is left alone.
        Ref<SceneObject> wideCell;
        if (!PlaceCell(placement, payload, CanBeWide(payload->cellAppearancePayload), &wideCell)) {
            return;
        }
        if (wideCell) {
            _limitedDealsObject = wideCell;
        }
    }
}

// Fills what the promotions left open. A sale is its own payload, so it needs only its time
// handler before it is placed, and passing no wideCell leaves _limitedDealsObject to the
// promotions.
void StoreScreen::PlaceEventSales(LimitedDealsPlacement& placement) {
    for (const Ref<StoreEventContainerPayload>& sale : _eventSales) {
        if (placement.Full()) {
            return;
        }
        if (!sale || !sale->IsLive()) {
            continue;
        }
        MakeSmallTableIfNeeded(placement);
        sale->SetStoreUpdateHandler(
            {sale.Get(), [sale](StoreEventContainerSmall& cell) { ShowSaleTimeLeft(sale, cell); }});
        if (!PlaceCell(placement, sale, CanBeWide(sale->cellAppearancePayload), nullptr)) {
            return;
        }
    }
}

void StoreScreen::FinishLimitedDeals(LimitedDealsPlacement& placement) {
    // The table is made only after the first wide slot is taken, so if that slot is still open the
    // section holds no cells and can go whole.
    if (placement.firstWideOpen) {
        RemoveRow(placement.section);
    } else if (placement.smallTable) {
        // With 0 slots left the row stays as it is; with 1 the token sale cell fills the third
        // place; with 2 or 3 the row goes together with its spacer, and a lone small cell goes
        // with it.
        if (placement.smallSlotsLeft == 1 && _smallTokenSaleEventPrefab) {
            Widgets::AddCopy(*placement.smallTable, _smallTokenSaleEventPrefab);
        }
        if (placement.smallSlotsLeft <= 1) {
            Align(placement.smallTable, true);
        } else {
            RemoveRow(placement.smallTableRow);
            RemoveRow(placement.tableSpacer);
        }
    }
    CreateSpacer(SEGMENT_SPACING_HEIGHT);
    Align(placement.section, false);
}

}  // namespace zemlin

/*
 * Fills the table of callbacks that CreatePiles hangs on the piles, so that the code building them
 * need not know the stock, move, sweep or win code.
 */
#include "game/automatic_move.h"
#include "game/end_of_game.h"
#include "game/klondike_game.h"
#include "game/move_rules.h"
#include "game/stock.h"

const PileCallbacks kKlondikeCallbacks = {
    .stockClick = StockClick,
    .recordMoveSource = RecordMoveSource,
    .tableauPress = TableauPress,
    .toFoundation = ToFoundation,
    .tableauDragRule = TableauDragRule,
    .tableauDropRule = TableauDropRule,
    .foundationDropRule = FoundationDropRule,
    .wasteCardsRemoved = WasteCardsRemoved,
    .winCheck = WinCheck,
    .sameDealAsSweep = SameDealAsSweep,
};

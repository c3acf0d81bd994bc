.pragma library

// The outfit dialog's rules that depend only on its mode and the current rows: its tabs, what may be
// confirmed and the order of the look directions.

var SelectOutfit = 0
var TryOutfit = 1
var TryMount = 2
var HirelingSelectOutfit = 3
var HirelingTryOutfit = 4
var CharacterInfoShowSelection = 5
var ConfigureShowOffSocket = 6

var OutfitTypeOwned = 0
var OutfitTypeStoreSold = 1

// The tab keys of a mode in their order; mounts and summons only while their lists have rows.
function tabs(mode, mountCount, summonCount) {
    var keys
    switch (mode) {
    case TryOutfit:
    case CharacterInfoShowSelection:
        keys = [ "outfits", "mounts", "summons" ]
        break
    case TryMount:
        keys = [ "outfits", "mounts" ]
        break
    case HirelingSelectOutfit:
    case HirelingTryOutfit:
        keys = [ "outfits" ]
        break
    case ConfigureShowOffSocket:
        keys = [ "outfits", "mounts", "presets" ]
        break
    default:
        keys = [ "outfits", "mounts", "summons", "presets" ]
    }
    return keys.filter(function(key) {
        return (key !== "mounts" || mountCount > 0) && (key !== "summons" || summonCount > 0)
    })
}

function hasOkButton(mode) {
    return mode === SelectOutfit || mode === HirelingSelectOutfit || mode === ConfigureShowOffSocket
}

// An outfit row must be chosen and owned (unless a socket shows no outfit); a shown mount must be owned.
function canConfirm(mode, outfitType, mountType, showOutfit, showMount) {
    if (outfitType === undefined)
        return false
    if (outfitType !== OutfitTypeOwned && !(mode === ConfigureShowOffSocket && !showOutfit))
        return false
    if (showMount && mountType !== undefined && mountType !== OutfitTypeOwned)
        return false
    return true
}

// SOUTH, EAST, NORTH, WEST and round again; the values are the look directions' numbers.
var directionOrder = [ 2, 1, 0, 3 ]

function stepDirection(direction, forward) {
    var at = directionOrder.indexOf(direction)
    if (at < 0)
        at = 0
    return directionOrder[(at + (forward ? 1 : directionOrder.length - 1)) % directionOrder.length]
}

// Colour indices above the table's last colour become the first.
function pastedIndex(index) {
    return index > 132 ? 0 : index
}

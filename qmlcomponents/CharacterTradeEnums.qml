import QtQuick 2.15

// The steps of the character trade dialog and the part of the configuration being edited.
QtObject {
    enum DialogState { Conditions, Configuration, Confirmation }
    enum ConfigurationState { None, MinimumBid, AuctionEnd, Items, Highlights }
}

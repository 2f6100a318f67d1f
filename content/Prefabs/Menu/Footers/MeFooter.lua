-- The footer of the player's own screens: back to the menu, characters, boards and awards. The characters and boards
-- buttons count what is new behind them, unless a sticker leads there first.

return footers.bar "MeFooter" {
  UIFooterHandler {
    button0 = ref("Buttons/Menu", UIButtonOverlayOff), button1 = ref("Buttons/Characters", UIButtonOverlayOff),
    button2 = ref("Buttons/Boards", UIButtonOverlayOff), button3 = ref("Buttons/Awards", UIButtonOverlayOff),
  },
  MeFooter {
    _menuLabel = ref("Buttons/Menu/Face/Title", Label), _charactersLabel = ref("Buttons/Characters/Face/Title", Label),
    _boarsLabel = ref("Buttons/Boards/Face/Title", Label), _awardsLabel = ref("Buttons/Awards/Face/Title", Label),
  },
  footers.button "Menu" { kind = "Footer_back", screen = "FrontScreen", icon = "icon_back_menu", title = "Menu",
    width = footers.FIRST_WIDTH },
  footers.button "Characters" { kind = "Footer_me", screen = "CharacterScreen", icon = "icon_characters",
    title = "Characters", report = "Characters",
    footers.sticker "Breadcrumb" { location = "charactersButton", notification = ref "Badge",
      footers.badge "Badge" { kind = CharactersNotificationHelper, corner = false },
    },
  },
  footers.button "Boards" { kind = "Footer_me", screen = "BoardScreen", icon = "icon_boards", title = "Boards",
    report = "Boards",
    footers.sticker "Breadcrumb" { location = "hoverboardsButton", notification = ref "Badge",
      footers.badge "Badge" { kind = BoardsNotificationHelper, corner = false },
    },
  },
  footers.button "Awards" { kind = "Footer_me", screen = "AwardsScreen", icon = "icon_awards", title = "Awards",
    report = "Awards",
    footers.sticker "Breadcrumb" { location = "awardsButton" },
  },
}

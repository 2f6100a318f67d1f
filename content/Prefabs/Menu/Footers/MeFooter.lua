-- The footer of the player's own screens: back to the menu, characters, boards and awards. The characters and boards
-- buttons count what is new behind them, unless a sticker leads there first.

return footers.bar "MeFooter" {
  footers.handler { "Menu", "Characters", "Boards", "Awards" },
  MeFooter {
    _menuLabel = footers.title "Menu", _charactersLabel = footers.title "Characters",
    _boarsLabel = footers.title "Boards", _awardsLabel = footers.title "Awards",
  },
  footers.menu_button(),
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

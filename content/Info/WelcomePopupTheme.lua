-- The welcome popup's callout and its pointer take the first colour, its text the second. The backup starts equal, so
-- that going back after trying colours in the tools restores these.

local callout = "#" .. palette.digits(palette.push)
local text = "#" .. palette.digits(palette.white)

return WelcomePopupTheme {
  _backupColors = { callout, text },
  colors = { callout, text },
}

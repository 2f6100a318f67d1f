-- The game's name, over the loading screen and the front screen.
return { logo = logo.title() }

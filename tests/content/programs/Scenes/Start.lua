-- No code of the programs names this component.
return scene { object "Prop" { RandomTimeDelay { enabled = false }, active = false } }

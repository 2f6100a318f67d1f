-- The runner's rendering as the game scene puts it on the runner, alone on an object, for the tests to add the run to.
return object "Character" { runner.rendering() }

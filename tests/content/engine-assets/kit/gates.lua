local gates = {}

layers { Scenery = 9 }
tags { "Gate" }

-- Lists every hinge below a gate, as an editor would.
derive(TestGate, function(gate, owner)
  gate.hinges = owner:all(TestHinge)
end)

function gates.post(name, x)
  return object(name) { at = { x, 0, 0 }, TestHinge { angle = 10 } }
end

return gates

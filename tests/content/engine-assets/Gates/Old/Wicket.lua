return object { TestGate {} }

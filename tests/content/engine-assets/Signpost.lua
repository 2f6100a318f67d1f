return object { TestSignpost }

return object { TestPoster { picture = "Pictures/Checks" } }

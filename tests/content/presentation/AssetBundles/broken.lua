-- Listed in the manifest like any bundle, but in no container.
return TextAsset { data = "not a bundle" }

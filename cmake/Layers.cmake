# The layers of the program, lowest first. A layer uses only the layers before
# it; the build enforces this (each layer's library sees only its own folder
# and the folders below it) and the LayerOrder test names any include that
# reaches upwards.
set(ALBUM_CORE_LAYERS
  platform image project render templates photos music_lyrics effects production workspace)

# The window layer's folders, lowest first, in the same sense: frame/ is the
# skinned frame every window uses, common/ the views and context the areas
# share, then the areas, and main_window/ on top holding them all. Any window
# folder may use any core layer.
set(ALBUM_APP_LAYERS
  frame common photos music_lyrics effects production main_window)

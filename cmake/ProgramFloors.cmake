# The program's folders and their floors, ground first. A file may include headers of its own
# folder, of a folder on the same floor, or of one below; never of a folder above.
# Subfolders (platform/desktop, composer/model, ...) stand on their folder's floor.
set(PROGRAM_FLOORS
  platform=0
  core=1
  music=2
  notation=3 ui=3
  services=4
  dialogs=5 metronome=5
  reading=6 eartraining=6 composer=6
  app=7)
# The three windows stand side by side on their floor, each on its own: a window folder includes
# its own headers and those below, never another window folder's. What they share stands below
# them; app/ above hands the main window the openers of the other two.
set(WINDOW_FOLDERS reading eartraining composer)

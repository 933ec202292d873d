# Sourced by the scripts from the repository root: finds cargo, installs what is missing, and points
# cargo at the project's own cargo home when setup.sh wrote one.

# rustup installs cargo here; a non-login shell may not have it on PATH.
[[ -d "$HOME/.cargo/bin" ]] && export PATH="$HOME/.cargo/bin:$PATH"
scripts/setup.sh
# CARGO_HOME, unlike a --config option, reaches the cargo that trybuild runs for its own builds too.
if [[ -f build/cargo-home/config.toml ]]; then
  export CARGO_HOME="$PWD/build/cargo-home"
fi

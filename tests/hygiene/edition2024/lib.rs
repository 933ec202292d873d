//! Every derive and attribute form, and user names that shadow the output's, in a crate of
//! edition 2024.

#[path = "../forms.rs"]
pub mod forms;
#[path = "../shadowing.rs"]
pub mod shadowing;

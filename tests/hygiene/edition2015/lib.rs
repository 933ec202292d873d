//! Every derive and attribute form, and user names that shadow the output's, in a crate of
//! edition 2015.

extern crate quarn;
extern crate quarn_derive;

#[path = "../forms.rs"]
pub mod forms;
#[path = "../shadowing.rs"]
pub mod shadowing;

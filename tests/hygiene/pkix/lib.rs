//! The PKIX types of the examples, derived in a crate of their own.

#[path = "../../../examples/pkix/cms.rs"]
pub mod cms;
#[path = "../../../examples/pkix/crl.rs"]
pub mod crl;
#[path = "../../../examples/pkix/extensions.rs"]
pub mod extensions;
#[path = "../../../examples/pkix/general_name.rs"]
pub mod general_name;
#[path = "../../../examples/pkix/name.rs"]
pub mod name;
#[path = "../../../examples/pkix/pkcs.rs"]
pub mod pkcs;
#[path = "../../../examples/pkix/x509.rs"]
pub mod x509;

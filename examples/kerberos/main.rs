//! Decodes a Kerberos AS-REQ (RFC 4120) with types made by the derives alone and prints what the
//! client asks for.
//!
//! ```text
//! cargo run --example kerberos                   # the embedded sample, made by pyasn1
//! cargo run --example kerberos -- as-req.der     # an AS-REQ captured from a client
//! ```

#[path = "../protocols/driver.rs"]
mod driver;
#[path = "../protocols/kerberos.rs"]
mod kerberos;

use std::fmt::Write as _;
use std::process::ExitCode;

use quarn::{Decode, Encode};

use kerberos::{AsReq, PrincipalName};

const SAMPLE: &[u8] = include_bytes!("../../tests/data/protocols/kerberos-as-req.der");

fn principal(name: &PrincipalName<'_>) -> String {
    let parts: Vec<&str> = name.name_string.iter().map(|part| part.as_str()).collect();
    format!("{} (name type {})", parts.join("/"), name.name_type)
}

fn describe(der: &[u8]) -> quarn::Result<(String, Vec<u8>)> {
    let request = AsReq::from_der(der)?;
    let body = &request.req_body;
    let mut report = String::new();
    let line = &mut report;
    let _ = writeln!(line, "AS-REQ, protocol version {}", request.pvno);
    if let Some(client) = &body.cname {
        let _ = writeln!(line, "  client:  {}@{}", principal(client), body.realm);
    }
    if let Some(service) = &body.sname {
        let _ = writeln!(line, "  service: {}", principal(service));
    }
    let till = body.till.to_date_time();
    let _ = writeln!(
        line,
        "  till:    {:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC",
        till.year(),
        till.month(),
        till.day(),
        till.hour(),
        till.minute(),
        till.second()
    );
    let _ = writeln!(line, "  nonce:   {}", body.nonce);
    let _ = writeln!(line, "  etypes:  {:?}", body.etype);
    for padata in request.padata.iter().flatten() {
        let _ = writeln!(
            line,
            "  pre-authentication data type {}, {} bytes",
            padata.padata_type,
            padata.padata_value.as_bytes().len()
        );
    }
    Ok((report.trim_end().to_owned(), request.to_der()?))
}

fn main() -> ExitCode {
    driver::main(
        "kerberos",
        "a Kerberos AS-REQ",
        ("kerberos-as-req.der", SAMPLE),
        describe,
    )
}
